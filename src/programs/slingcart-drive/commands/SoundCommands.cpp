#include "engine/audio/Mixer.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Files.h"
#include "programs/slingcart-drive/Command.h"

namespace {

void Record(Driver& driver, const Words& words) {
    constexpr float QuietestPeak = 0.01f;
    Mixer::StartRecording();
    driver.RunSeconds(words.Number(1));
    const Waveform sound = Mixer::StopRecording();
    Files::Write(words[0], sound.ToWav());
    driver.Print(Format("{0}, peak {1:F2}, level {2:F3}", sound.Peak() < QuietestPeak ? "silent" : "audible",
                        sound.Peak(), sound.RootMeanSquare()));
}

const Command s_record("record FILE SECONDS", "Runs that long and saves the mixer's output as a WAV", Record);

} // namespace
