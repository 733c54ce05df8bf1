/*
 * Turns ABC text into sound by running abc2midi and then fluidsynth, and adds a room through the
 * reverb. The programs hand their work on as files with fixed names in a temporary folder that
 * lasts for one call.
 */
#include "programs/slingcart-assets/sounds/SoundTools.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"
#include "engine/device/Process.h"
#include "programs/slingcart-assets/sounds/Mastering.h"
#include "programs/slingcart-assets/sounds/Reverb.h"

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Leaves room for the echoes to add up.
constexpr float DryPeak = 0.4f;

// The program runs inside the folder, so commands can use bare file names.
std::string Run(const std::vector<std::string>& command, const TemporaryFolder& folder) {
    const ProcessResult result = Process::Run(command, folder.Path());
    if (!result.Succeeded()) throw AssetError(fmt::format("{} failed: {}{}", command[0], result.output, result.errors));
    return result.output;
}

// The room's measures as they were once written out for sox, to a tenth, so that a room keeps its echoes.
double Between(float small, float large, float size) {
    // For example, 30 to 100 at size 0.333 gives 53.31, which becomes 53.3.
    const std::string text = fmt::format("{:.1f}", std::lerp(small, large, size));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

Waveform SoundTools::PlayTune(const std::string& abc) {
    const TemporaryFolder folder;
    Files::Write(folder.PathOf("tune.abc"), abc);
    std::istringstream report(Run({"abc2midi", "tune.abc", "-o", "tune.mid"}, folder));
    for (std::string line; std::getline(report, line);) {
        // Run has already thrown if the program failed, so this catches complaints printed despite
        // success. Voices of different lengths are the one warning let through.
        const bool voicesDifferInLength = line.find("quarter notes long") != std::string::npos;
        if (line.starts_with("Error") || (line.starts_with("Warning") && !voicesDifferInLength)) throw AssetError(line);
    }
    // Fluidsynth's own reverb and chorus are off, so that the only echoes are those AddRoom adds.
    Run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--gain=0.5",
         "--sample-rate=" + std::to_string(Waveform::SampleRate), "-o", "synth.dynamic-sample-loading=1", "-O", "float",
         "-F", "tune.wav", SoundFont, "tune.mid"},
        folder);
    return Waveform::Decode(Files::Read(folder.PathOf("tune.wav")));
}

Waveform SoundTools::AddRoom(Waveform sound, float size) {
    // The sound must not be silent, as its peak is the divisor. A peak of 0.8 gives a factor of
    // 0.5. The result is left quiet, and the caller brings it to its final level.
    Mastering::Amplify(sound, DryPeak / sound.Peak());
    Reverb::Room room;
    room.reverberance = Between(15, 75, size);
    room.damping = 70;
    room.scale = Between(30, 100, size);
    room.preDelayMilliseconds = 8;
    room.wetDecibels = Between(-8, -1, size);
    room.tailSeconds = 2;
    return Reverb::AddRoom(sound, room);
}
