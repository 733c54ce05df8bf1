/*
 * Reads one layer of a sound from a line of text and renders it as notes added to a mix. The
 * constructor parses the wave, pitches, length and options, and throws on what it can't read.
 * MixInto then places each note; RenderNote makes its tone or noise, shapes it with any formants,
 * evens out its strength and applies the envelope. Random numbers come from the caller's
 * generator, so adding, dropping or reordering a draw changes everything drawn after it.
 */
#include "programs/slingcart-assets/sounds/SoundLayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "programs/slingcart-assets/sounds/Biquad.h"
#include "programs/slingcart-assets/sounds/SteadyMath.h"

namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float SampleSeconds = 1.0f / Waveform::SampleRate;
// Partials fade out towards this pitch, which keeps every wave soft and free of aliasing.
constexpr float HighestPitch = 11000;
// A struck note has fallen by about 48 dB when it ends.
constexpr float DecayPerLength = 5.5f;
constexpr float FormantResonance = 4;

// One sine of a wave: its pitch and strength relative to the first, and how much faster it dies away.
struct Partial {
    float ratio;
    float strength;
    float damping = 0;
};

// A step of 1 gives all harmonics up to 32, a step of 2 the odd ones up to 31. With a roll-off of
// 2, the third harmonic has 1/9 of the first one's strength.
std::vector<Partial> Harmonics(int step, float rollOff) {
    constexpr int Highest = 32;
    std::vector<Partial> partials;
    for (int number = 1; number <= Highest; number += step) {
        const auto ratio = static_cast<float>(number);
        partials.push_back({ratio, SteadyMath::Pow(ratio, -rollOff)});
    }
    return partials;
}

// Ratios must rise within each tone, because RenderTone stops at the first partial that is too
// high. Damping counts over the note's length and not per second, so a longer note of the same
// tone also rings longer.
const std::map<std::string, std::vector<Partial>> Tones = {
    {"sine", {{1, 1}}},
    {"warm", {{1, 1}, {2, 0.3f, 1}, {3, 0.12f, 2}, {4, 0.04f, 3}}},
    {"triangle", Harmonics(2, 2)},
    {"square", Harmonics(2, 1.2f)},
    {"saw", Harmonics(1, 1.1f)},
    {"wood", {{1, 1}, {1.58f, 0.5f, 3}, {2.57f, 0.55f, 6}, {4.1f, 0.3f, 12}, {6.3f, 0.12f, 20}}},
    {"stone", {{1, 1}, {1.37f, 0.8f, 3}, {1.93f, 0.7f, 5}, {2.71f, 0.5f, 8}, {3.9f, 0.4f, 12}, {5.3f, 0.25f, 16}}},
    {"glass", {{1, 1}, {1.51f, 0.3f, 2}, {2.32f, 0.45f, 3}, {4.25f, 0.2f, 7}}},
    {"metal", {{1, 1}, {1.012f, 0.5f}, {1.72f, 0.6f, 1}, {2.76f, 0.55f, 2}, {4.07f, 0.3f, 4}, {5.4f, 0.25f, 6}}},
    {"bell", {{1, 1}, {1.003f, 0.3f}, {2, 0.35f, 2}, {3.01f, 0.16f, 5}, {4.18f, 0.08f, 9}}},
};

bool IsNoise(const std::string& wave) {
    return wave == "noise" || wave == "rumble";
}

// The standard distributions differ between libraries; this gives the same sound everywhere.
float Draw(std::mt19937& random, float low, float high) {
    return std::lerp(low, high, static_cast<float>(random()) / static_cast<float>(std::mt19937::max()));
}

// Each part must be a number from end to end, so "0.5x" and the gap in "3>>4" both throw. An empty
// text has no parts and gets the second message, which is how a line with too few words is
// reported.
std::vector<float> ReadNumbers(const std::string& text, char separator) {
    std::vector<float> numbers;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, separator);) {
        const char* end = part.data() + part.size();
        const auto [stop, error] = std::from_chars(part.data(), end, numbers.emplace_back());
        if (error != std::errc() || stop != end || numbers.back() < 0)
            throw std::runtime_error("\"" + part + "\" is not a number of 0 or more");
    }
    if (numbers.empty())
        throw std::runtime_error("a layer is a wave, its pitches, its seconds, and options such as gain=0.5");
    return numbers;
}

// The filters run side by side, each on the untouched samples, and their outputs are added. One
// after another, each would remove the formants of the others.
void ShapeVowel(std::vector<float>& samples, const std::vector<float>& formants) {
    std::vector<float> shaped(samples.size());
    for (const float formant : formants) {
        Biquad filter;
        filter.SetBandPass(formant, FormantResonance);
        for (std::size_t index = 0; index < samples.size(); ++index)
            shaped[index] += filter.Next(samples[index]);
    }
    samples = std::move(shaped);
}

} // namespace

SoundLayer::SoundLayer(const std::string& line) {
    std::istringstream words(line);
    std::string pitches;
    std::string seconds;
    words >> m_wave >> pitches >> seconds;
    if (!Tones.contains(m_wave) && !IsNoise(m_wave)) throw std::runtime_error("unknown wave \"" + m_wave + "\"");
    m_pitches = ReadNumbers(pitches, '>');
    m_seconds = ReadNumbers(seconds, ' ').front();
    // Pitches of 0 must be refused here: PitchAt divides by them to glide, and RenderNoise divides
    // by their root.
    if (m_seconds <= 0 || std::ranges::min(m_pitches) <= 0)
        throw std::runtime_error("the pitches and the length of \"" + line + "\" must be above 0");

    for (std::string option; words >> option;) {
        // Without an equals sign, npos + 1 wraps to 0, so the whole word is read as numbers too. A
        // bare "loud" is therefore reported as not being a number.
        const std::size_t equals = option.find('=');
        ReadOption(option.substr(0, equals), ReadNumbers(option.substr(equals + 1), ':'));
    }
}

void SoundLayer::ReadOption(const std::string& name, const std::vector<float>& values) {
    const std::map<std::string, float*> singles = {
        {"at", &m_start}, {"gain", &m_gain}, {"attack", &m_attack}, {"release", &m_release}, {"q", &m_resonance}};
    // A known name with the wrong number of values falls through to the error at the end.
    if (singles.contains(name) && values.size() == 1) {
        *singles.at(name) = values[0];
    } else if ((name == "vibrato" || name == "tremolo") && values.size() == 2) {
        (name == "vibrato" ? m_vibrato : m_tremolo) = {values[0], values[1]};
    } else if ((name == "repeat" || name == "scatter") && values.size() == 3) {
        m_scatters = name == "scatter";
        // The fraction is dropped, and a count of 0 leaves the layer silent. "repeat=3:0.2:2"
        // plays three notes 0.2 seconds apart, each an octave above the last; for a scatter, the
        // second value is the span in which all notes start.
        m_notes = static_cast<int>(values[0]);
        m_spacing = values[1];
        m_pitchStep = values[2];
    } else if (name == "vowel") {
        m_formants = values;
    } else {
        throw std::runtime_error("unknown option \"" + name + "\", or the wrong number of values for it");
    }
}

// Swings between -depth and depth. Callers add 1 and multiply, so a depth of 0.1 means a tenth up
// and down.
float SoundLayer::Wobble::At(float seconds) const {
    return depth * SteadyMath::Sin(Turn * rate * seconds);
}

// Spreads the pitches evenly over the note and glides by ratio, so equal times cover equal
// intervals. For 200>800>400 at progress 0.25, the place is 0.5 and the pitch 200 * 4^0.5 = 400. A
// single pitch is its own neighbour, which gives a ratio of 1.
float SoundLayer::PitchAt(float progress) const {
    const float place = progress * static_cast<float>(m_pitches.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    const std::size_t to = std::min(from + 1, m_pitches.size() - 1);
    const float glide =
        m_pitches[from] * SteadyMath::Pow(m_pitches[to] / m_pitches[from], place - static_cast<float>(from));
    return glide * (1 + m_vibrato.At(progress * m_seconds));
}

float SoundLayer::EnvelopeAt(float seconds) const {
    // Rises from 0 to 1 along half a cosine. A length of 0 gives 1 at once and avoids the
    // division.
    const auto ramp = [](float elapsed, float length) {
        return elapsed >= length ? 1 : (1 - SteadyMath::Cos(Turn / 2 * elapsed / length)) / 2;
    };
    const float level = ramp(seconds, m_attack) * (1 + m_tremolo.At(seconds));
    // A release that was given, even 0, holds the note until its closing ramp. Options can't be
    // negative, so a negative release means that none was set, and the note decays as if struck,
    // with a ramp over its last tenth.
    if (m_release >= 0) return level * ramp(m_seconds - seconds, m_release);
    const float decayed = seconds > m_attack ? (seconds - m_attack) / (m_seconds - m_attack) : 0;
    return level * SteadyMath::Exp(-DecayPerLength * decayed) * ramp(m_seconds - seconds, m_seconds / 10);
}

std::vector<float> SoundLayer::RenderTone(float tuning) const {
    const std::vector<Partial>& partials = Tones.at(m_wave);
    std::vector<float> samples(Waveform::FramesIn(m_seconds));
    // Turns are summed sample by sample, since pitch times elapsed time would make the phase jump
    // during a glide. They must not be wrapped to 0..1 here: a partial with a ratio such as 1.58
    // would click at each wrap, so the remainder is taken for each partial.
    double turns = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float progress = static_cast<float>(index) / static_cast<float>(samples.size());
        const float pitch = PitchAt(progress) * tuning;
        for (const Partial& partial : partials) {
            const float softness = 1 - pitch * partial.ratio / HighestPitch;
            if (softness <= 0) break;
            const auto phase = static_cast<float>(std::fmod(turns * partial.ratio, 1));
            samples[index] += SteadyMath::Sin(Turn * phase) * partial.strength * softness *
                              SteadyMath::Exp(-partial.damping * progress);
        }
        turns += pitch * SampleSeconds;
    }
    return samples;
}

std::vector<float> SoundLayer::RenderNoise(float tuning, std::mt19937& random) const {
    std::vector<float> samples(Waveform::FramesIn(m_seconds));
    // Noise passes a band around the pitch and then a low-pass an octave above it, while rumble
    // gets only a low-pass at the pitch itself.
    const bool isBand = m_wave == "noise";
    Biquad band;
    Biquad top;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float pitch = PitchAt(static_cast<float>(index) / static_cast<float>(samples.size())) * tuning;
        const float white = Draw(random, -1, 1);
        band.SetBandPass(std::min(pitch, HighestPitch), m_resonance);
        top.SetLowPass(std::min(isBand ? pitch * 2 : pitch, HighestPitch), Biquad::Flat);
        // Narrower bands let less through; this keeps a sweep evenly loud.
        samples[index] = top.Next(isBand ? band.Next(white) : white) / std::sqrt(pitch);
    }
    return samples;
}

// Strength is measured before the envelope, so a slow attack or a decay really makes the note
// quieter.
std::vector<float> SoundLayer::RenderNote(float tuning, std::mt19937& random) const {
    Waveform note{1, IsNoise(m_wave) ? RenderNoise(tuning, random) : RenderTone(tuning)};
    if (!m_formants.empty()) ShapeVowel(note.samples, m_formants);

    // Every wave is brought to one strength, so that gains mean the same for all.
    const float strength = note.RootMeanSquare();
    // A note with no strength, such as one whose partials are all too high, is scaled by 0 to
    // avoid dividing by zero.
    const float scale = strength > 0 ? m_gain / strength : 0;
    for (std::size_t index = 0; index < note.samples.size(); ++index)
        note.samples[index] *= scale * EnvelopeAt(static_cast<float>(index) * SampleSeconds);
    // A member is not moved out on return by itself, so without the move the samples would be
    // copied.
    return std::move(note.samples);
}

// The mix must be mono, as frame numbers serve as sample indexes. It grows when a note ends past
// it, and overlapping notes add up.
void SoundLayer::MixInto(Waveform& mix, float tuning, std::mt19937& random) const {
    for (int number = 0; number < m_notes; ++number) {
        auto time = static_cast<float>(number);
        float steps = time;
        float gain = 1;
        if (m_scatters) {
            // Like debris: dense at first, then sparser and quieter.
            const float progress = (time + Draw(random, 0, 1)) / static_cast<float>(m_notes);
            // Each note draws its place in its own share of the span, then the power pulls it
            // earlier: the second of four has a progress of 0.25 to 0.5 and starts at about 0.13
            // to 0.35 of m_spacing.
            time = SteadyMath::Pow(progress, 1.5f);
            steps = Draw(random, -1, 1);
            gain = Draw(random, 0.5f, 1) * (1 - 0.75f * progress);
        }
        const std::vector<float> note = RenderNote(tuning * SteadyMath::Pow(m_pitchStep, steps), random);
        const std::size_t first = Waveform::FramesIn(m_start + time * m_spacing);
        mix.samples.resize(std::max(mix.samples.size(), first + note.size()));
        for (std::size_t index = 0; index < note.size(); ++index)
            mix.samples[first + index] += note[index] * gain;
    }
}
