#pragma once

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundOutput.h"

// One clip on its way: its delay, its place in the clip and its fades, all by the engine's clock, so that sounds end at
// the same frame whether or not anything is listening.
class SoundVoice {
public:
    SoundVoice(std::uint64_t id, const SoundAction& action, const SoundClip& clip, float pitch);

    const SoundAction& Action() const { return *m_action; }
    bool IsOver() const { return m_over; }
    bool IsStopping() const { return m_stopping; }
    const std::string& Clip() const { return m_sound.clip; }

    // Fades out along a quarter of a sine.
    void Stop(float fadeSeconds);
    // The factors come from the bus, the parameters and the emitter's place. `output` may be null.
    void Advance(float seconds, float gain, float pitch, float pan, SoundOutput* output);

private:
    void End(bool cut, SoundOutput* output);

    const SoundAction* m_action;
    SoundOutput::Voice m_sound;
    float m_pitch;
    float m_delay;
    // From 0, silent, to 1.
    float m_fade;
    float m_fadeSeconds;
    bool m_stopping = false;
    bool m_over = false;
};
