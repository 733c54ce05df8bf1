#include "programs/slingcart-assets/sounds/SoundTools.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"
#include "engine/device/Process.h"
#include "programs/slingcart-assets/sounds/Mastering.h"

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Leaves room for the echoes to add up.
constexpr float DryPeak = 0.4f;

std::string Run(const std::vector<std::string>& command, const TemporaryFolder& folder) {
    const ProcessResult result = Process::Run(command, folder.Path());
    if (!result.Succeeded()) throw AssetError(fmt::format("{} failed: {}{}", command[0], result.output, result.errors));
    return result.output;
}

std::string Between(float small, float large, float size) {
    return fmt::format("{:.1f}", std::lerp(small, large, size));
}

} // namespace

Waveform SoundTools::PlayTune(const std::string& abc) {
    const TemporaryFolder folder;
    Files::Write(folder.PathOf("tune.abc"), abc);
    std::istringstream report(Run({"abc2midi", "tune.abc", "-o", "tune.mid"}, folder));
    for (std::string line; std::getline(report, line);) {
        const bool voicesDifferInLength = line.find("quarter notes long") != std::string::npos;
        if (line.starts_with("Error") || (line.starts_with("Warning") && !voicesDifferInLength)) throw AssetError(line);
    }
    Run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--gain=0.5",
         "--sample-rate=" + std::to_string(Waveform::SampleRate), "-o", "synth.dynamic-sample-loading=1", "-O", "float",
         "-F", "tune.wav", SoundFont, "tune.mid"},
        folder);
    return Waveform::Decode(Files::Read(folder.PathOf("tune.wav")));
}

Waveform SoundTools::AddRoom(Waveform sound, float size) {
    const TemporaryFolder folder;
    Mastering::Amplify(sound, DryPeak / sound.Peak());
    Files::Write(folder.PathOf("dry.wav"), sound.ToWav());
    const std::string reverberance = Between(15, 75, size);
    const std::string damping = "70";
    const std::string scale = Between(30, 100, size);
    const std::string stereoDepth = sound.channels == 1 ? "0" : "100";
    const std::string preDelay = "8";
    const std::string wetGain = Between(-8, -1, size);
    Run({"sox", "--no-dither", "dry.wav", "wet.wav", "pad", "0", "2", "reverb", reverberance, damping, scale,
         stereoDepth, preDelay, wetGain},
        folder);
    return Waveform::Decode(Files::Read(folder.PathOf("wet.wav")));
}
