#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Waveform.h"

// Where the mixer's voices become sound: the speakers, or a recording in memory. The mixer keeps the time and the
// rules; each frame it describes every voice that is sounding, and the output follows.
class SoundOutput {
public:
    struct Voice {
        std::uint64_t id = 0;
        std::string clip;
        float clipSeconds = 0;
        // Seconds into the clip.
        float position = 0;
        float gain = 1;
        float pitch = 1;
        // -1 is left and 1 is right.
        float pan = 0;
        bool loops = false;
    };

    // Answers a clip's encoded bytes.
    using ClipReader = std::function<std::string(const std::string& clip)>;

    // None when the machine has no sound device.
    static std::unique_ptr<SoundOutput> OpenSpeakers(ClipReader reader);
    static std::unique_ptr<SoundOutput> OpenRecorder(ClipReader reader);

    virtual ~SoundOutput() = default;

    // Starts the voice if it is new, and otherwise applies its gain, pitch and pan.
    virtual void Follow(const Voice& voice) = 0;
    // The voice is over. Unless it is cut, the little that the device has not yet played of it rings out.
    virtual void Release(std::uint64_t voice, bool cut) = 0;
    virtual void SetPaused(bool paused) = 0;
    // Ends a frame of that length; a recorder mixes it.
    virtual void Advance(float seconds) = 0;
    // All that a recorder has mixed, in stereo.
    virtual const Waveform& Recording() const = 0;
};
