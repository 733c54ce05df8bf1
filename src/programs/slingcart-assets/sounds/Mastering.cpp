/*
 * Measures finished samples and changes them in place, apart from ToMono, which returns a new
 * sound. Samples are interleaved, so the code works in whole frames or picks a channel by
 * remainder. Normalise ties the helpers together: Heard weights a mono copy, LoudestWindow
 * measures it, and Amplify applies one factor to the real sound.
 */
#include "programs/slingcart-assets/sounds/Mastering.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetError.h"
#include "programs/slingcart-assets/sounds/Biquad.h"
#include "programs/slingcart-assets/sounds/SteadyMath.h"

namespace {

constexpr float MomentDecibels = -17;
constexpr float LoopDecibels = -21;
constexpr float PeakDecibels = -2;
constexpr float TailDecibels = -56;
constexpr float MomentSeconds = 0.1f;
constexpr float TailFadeSeconds = 0.015f;
constexpr float RumblePitch = 35;

// Divides by 20 because these are amplitudes and not powers: -20 dB gives 0.1.
float FromDecibels(float decibels) {
    return SteadyMath::Pow(10.0f, decibels / 20);
}

// Weighted as the ear hears: less of the bass, more of the presence range.
std::vector<float> Heard(const Waveform& sound) {
    constexpr float PresenceBoost = 0.6f;
    Biquad bass;
    Biquad presence;
    bass.SetHighPass(110, 0.5f);
    presence.SetHighPass(1500, Biquad::Flat);
    std::vector<float> samples = Mastering::ToMono(sound).samples;
    for (float& sample : samples) {
        sample = bass.Next(sample);
        // The boost is added to what the bass filter let through, so sounds far above 1500 Hz end
        // up about 1.6 times as strong.
        sample += PresenceBoost * presence.Next(sample);
    }
    return samples;
}

// Slides a window along by adding the newest square and taking off the one that leaves. The mean
// is over the whole window even when the sound is shorter, so a steady 0.5 that fills half of it
// counts as about 0.35.
float LoudestWindow(const std::vector<float>& samples, std::size_t window) {
    double energy = 0;
    double loudest = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

} // namespace

Waveform Mastering::ToMono(const Waveform& sound) {
    Waveform mono{1, std::vector<float>(sound.Frames())};
    for (std::size_t index = 0; index < sound.samples.size(); ++index)
        mono.samples[index / sound.channels] += sound.samples[index] / static_cast<float>(sound.channels);
    return mono;
}

void Mastering::Amplify(Waveform& sound, float factor) {
    for (float& sample : sound.samples)
        sample *= factor;
}

void Mastering::RemoveRumble(Waveform& sound) {
    // Each channel needs a filter of its own, as the states carry over from sample to sample.
    std::vector<Biquad> filters(sound.channels);
    for (Biquad& filter : filters)
        filter.SetHighPass(RumblePitch, Biquad::Flat);
    for (std::size_t index = 0; index < sound.samples.size(); ++index)
        sound.samples[index] = filters[index % sound.channels].Next(sound.samples[index]);
}

void Mastering::TrimTail(Waveform& sound) {
    // The floor follows the peak, at about 0.0016 of it. In an all-zero sound nothing is below the
    // floor, so its length stays.
    const float floor = sound.Peak() * FromDecibels(TailDecibels);
    std::size_t end = sound.samples.size();
    while (end > 0 && std::abs(sound.samples[end - 1]) < floor)
        --end;
    // Rounds up to a whole frame: in stereo, an end of 7 keeps 8 samples.
    sound.samples.resize((end + sound.channels - 1) / sound.channels * sound.channels);

    const std::size_t fade = std::min(Waveform::FramesIn(TailFadeSeconds) * sound.channels, sound.samples.size() / 2);
    for (std::size_t left = 0; left < fade; ++left)
        sound.samples[sound.samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
}

void Mastering::FoldIntoLoop(Waveform& sound, float seconds) {
    std::vector<float> loop(Waveform::FramesIn(seconds) * sound.channels);
    if (loop.empty()) throw AssetError("\"loop\" is the length of the loop in seconds");
    // The loop holds whole frames, so wrapping keeps the channels apart. With a loop of 2 seconds,
    // the last half second of a 2.5 second sound lands on the first half second.
    for (std::size_t index = 0; index < sound.samples.size(); ++index)
        loop[index % loop.size()] += sound.samples[index];
    sound.samples = std::move(loop);
}

void Mastering::Normalise(Waveform& sound, bool loops, float levelDecibels) {
    const float loudness = LoudestWindow(Heard(sound), loops ? sound.Frames() : Waveform::FramesIn(MomentSeconds));
    const float wanted = FromDecibels((loops ? LoopDecibels : MomentDecibels) + levelDecibels);
    // The smaller factor wins. A moment with loudness 0.1 and peak 0.9 wants about 1.41, but the
    // peak allows only 0.88, so it stays quieter than the common loudness.
    Amplify(sound, std::min(wanted / loudness, FromDecibels(PeakDecibels) / sound.Peak()));
}
