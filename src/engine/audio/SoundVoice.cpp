/*
 * Moves one voice along by the seconds it is given and never asks the device where it is. Each
 * Advance updates the fade, hands the sound to the output and only then moves the position, so the
 * first Follow sees position 0. Stop merely turns the fade around; a later Advance ends the voice.
 */
#include "engine/audio/SoundVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A wave that is cut at once clicks.
constexpr float ShortestFadeSeconds = 0.02f;

} // namespace

SoundVoice::SoundVoice(std::uint64_t id, const SoundAction& action, const SoundClip& clip, float pitch)
    : m_action(&action),
      m_sound{.id = id, .clip = clip.name, .clipSeconds = clip.seconds, .loops = action.loops},
      m_pitch(pitch),
      m_delay(action.delay),
      m_fade(action.fade > 0 ? 0 : 1),
      m_fadeSeconds(std::max(action.fade, ShortestFadeSeconds)) {}

void SoundVoice::Stop(float fadeSeconds) {
    fadeSeconds = std::max(fadeSeconds, ShortestFadeSeconds);
    // A further stop can only shorten the fade: 1 s and then 0.5 s gives 0.5 s, and so does the
    // reverse.
    m_fadeSeconds = m_stopping ? std::min(m_fadeSeconds, fadeSeconds) : fadeSeconds;
    m_stopping = true;
}

void SoundVoice::Advance(float seconds, float gain, float pitch, float pan, SoundOutput* output) {
    // A faded voice ends one call after it reached 0, so the output has had its silence before the
    // cut. One stopped during its delay ends unheard.
    if (m_stopping && (m_fade <= 0 || m_delay > 0)) return End(true, output);
    if (m_delay > 0) {
        m_delay -= seconds;
        return;
    }

    m_fade = std::clamp(m_fade + (m_stopping ? -seconds : seconds) / m_fadeSeconds, 0.0f, 1.0f);
    m_sound.gain = m_action->volume * gain * std::sin(m_fade * std::numbers::pi_v<float> / 2);
    m_sound.pitch = m_pitch * pitch;
    m_sound.pan = pan;
    if (output) output->Follow(m_sound);

    m_sound.position += seconds * m_sound.pitch;
    if (m_sound.loops) {
        // Keeps the overshoot: 2.1 s into a clip of 2 s becomes 0.1 s.
        m_sound.position = std::fmod(m_sound.position, m_sound.clipSeconds);
    } else if (m_sound.position >= m_sound.clipSeconds) {
        End(false, output);
    }
}

void SoundVoice::End(bool cut, SoundOutput* output) {
    m_over = true;
    if (output) output->Release(m_sound.id, cut);
}
