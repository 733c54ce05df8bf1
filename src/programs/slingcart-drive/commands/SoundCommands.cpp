/*
 * Defines two script commands, one that saves the mixer's output as a WAV and one that steers the
 * mixer or lists its sounds. Each is a file-scope Command whose handler gets the driver and the
 * words of the script's line. A posted sound leaves a callback behind that adds the event's name
 * to a per-run list when the sound ends, and the "playing" action prints that list beside what the
 * mixer still reports. The recording runs the game itself, while the mixer actions run no frames,
 * so a script has to let time pass between them.
 */
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/audio/Waveform.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "programs/slingcart-drive/Command.h"

namespace {

// The events that `sound post` started and that have ended since, and whether each ended on the main thread.
PerRun<std::vector<std::string>> s_ended;

void Record(Driver& driver, const Words& words) {
    // A peak below this is reported as silent: 0.004 prints "silent", while exactly 0.01 still
    // prints "audible".
    constexpr float QuietestPeak = 0.01f;
    Mixer::StartRecording();
    driver.RunSeconds(words.Number(1));
    const Waveform sound = Mixer::StopRecording();
    Files::Write(words[0], sound.ToWav());
    driver.Print(Format("{0}, peak {1:F2}, level {2:F3}", sound.Peak() < QuietestPeak ? "silent" : "audible",
                        sound.Peak(), sound.RootMeanSquare()));
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

void Sound(Driver& driver, const Words& words) {
    // Without words the action is empty, matches no branch and ends in the usage failure below.
    const std::string action = words.empty() ? "" : words[0];
    if (action == "post" && words.size() == 2) {
        // Taken outside the callback, because inside it the same call names whichever thread
        // delivers the ending.
        const std::thread::id mainThread = std::this_thread::get_id();
        const std::string event = words[1];
        // Captures copies, since the callback can run long after this function has returned.
        const auto onEnded = [event, mainThread] {
            s_ended->push_back(event + (std::this_thread::get_id() == mainThread ? "" : " (off the main thread)"));
        };
        if (Mixer::Post(event, {}, Owner::Run(), onEnded) == Mixer::InvalidPlayingId)
            throw DriveFailure("No loaded bank has the sound \"{0}\"", event);
    } else if (action == "stop" && (words.size() == 2 || words.size() == 3)) {
        // "stop EVENT 500" passes 500, and without a third word the mixer gets 0.
        Mixer::Stop(words[1], {}, words.size() == 3 ? words.Integer(2) : 0);
    } else if (action == "state" && words.size() == 3) {
        Mixer::SetState(words[1], words[2]);
    } else if (action == "parameter" && words.size() == 3) {
        Mixer::SetParameter(words[1], static_cast<float>(words.Number(2)));
    } else if (action == "playing" && words.size() == 1) {
        driver.Print("playing: " + Listed(Mixer::PlayingEvents()) + "; clips: " + Listed(Mixer::PlayingClips()) +
                     "; ended: " + Listed(*s_ended));
    } else {
        throw DriveFailure(
            "Say \"sound post EVENT\", \"sound stop EVENT [MILLISECONDS]\", \"sound state GROUP "
            "STATE\", \"sound parameter NAME VALUE\" or \"sound playing\"");
    }
}

const Command s_record("record FILE SECONDS", "Runs that long and saves the mixer's output as a WAV", Record);

const Command s_sound("sound post|stop|state|parameter|playing [WORDS]",
                      "Steers the mixer (post EVENT, stop EVENT [MS], state GROUP STATE, parameter NAME VALUE), or "
                      "lists what plays, its clips and what has ended",
                      Sound);

} // namespace
