#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/audio/Waveform.h"

// One line of a synthesis recipe, such as "sine 300>900 0.1 at=0.05 gain=0.5": a wave, its pitches in hertz, its length
// in seconds, and options. docs/engine/audio.md lists the waves and options.
class SoundLayer {
public:
    // Throws std::runtime_error for a line that it cannot read.
    explicit SoundLayer(const std::string& line);

    // Adds the layer to a mono waveform, lengthening it as needed. `tuning` multiplies every pitch.
    void MixInto(Waveform& mix, float tuning, std::mt19937& random) const;

private:
    struct Wobble {
        float rate = 0;
        float depth = 0;

        float At(float seconds) const;
    };

    void ReadOption(const std::string& name, const std::vector<float>& values);
    float PitchAt(float progress) const;
    float EnvelopeAt(float seconds) const;
    std::vector<float> RenderTone(float tuning) const;
    std::vector<float> RenderNoise(float tuning, std::mt19937& random) const;
    std::vector<float> RenderNote(float tuning, std::mt19937& random) const;

    std::string m_wave;
    std::vector<float> m_pitches;
    float m_seconds = 0;
    float m_start = 0;
    float m_gain = 1;
    float m_attack = 0.002f;
    // Below 0 the note dies away like something struck; otherwise it is held, and fades over this last stretch.
    float m_release = -1;
    float m_resonance = 0.8f;
    Wobble m_vibrato;
    Wobble m_tremolo;
    std::vector<float> m_formants;
    int m_notes = 1;
    bool m_scatters = false;
    // For repeats, the time and the pitch ratio from one note to the next; for a scatter, their whole ranges.
    float m_spacing = 0;
    float m_pitchStep = 1;
};
