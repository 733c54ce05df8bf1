#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/audio/Waveform.h"
#include "programs/slingcart-assets/sounds/SoundTools.h"

namespace {

// A plucked, buzzing note in plain arithmetic, so that it is the same on every processor; the right side is another
// note.
Waveform Pluck(int channels) {
    Waveform sound{channels, {}};
    float loudness = 0.9f;
    for (int frame = 0; frame < Waveform::SampleRate * 3 / 10; ++frame, loudness *= 0.9995f)
        for (int channel = 0; channel < channels; ++channel)
            sound.samples.push_back(loudness * static_cast<float>(frame * (7 + channel * 4) % 200 - 100) / 100);
    return sound;
}

std::uint64_t Fingerprint(const Waveform& sound) {
    std::uint64_t hash = 14695981039346656037u;
    for (const float sample : sound.samples) {
        hash ^= static_cast<std::uint16_t>(std::lround(sample * 32768));
        hash *= 1099511628211u;
    }
    return hash;
}

} // namespace

// The echoes are the very samples that sox's reverb gave on x86-64 for these notes; they came out some samples apart on
// ARM, where sox's build fuses multiply-adds.
TEST(Room, EchoesToTheSameSamplesOnEveryProcessor) {
    const struct {
        int channels;
        float size;
        std::uint64_t fingerprint;
    } cases[] = {{1, 0.1f, 6803623954403587412u}, {1, 0.8f, 10697832067297149409u}, {2, 0.5f, 8180856341661476045u}};
    for (const auto& test : cases) {
        const Waveform dry = Pluck(test.channels);
        const Waveform wet = SoundTools::AddRoom(dry, test.size);
        EXPECT_EQ(wet.channels, test.channels);
        // Two seconds for the echoes to die away in.
        EXPECT_EQ(wet.Frames(), dry.Frames() + 2 * Waveform::SampleRate);
        float tail = 0;
        for (std::size_t sample = dry.samples.size(); sample < wet.samples.size(); ++sample)
            tail = std::max(tail, std::abs(wet.samples[sample]));
        EXPECT_GT(tail, 0.0001f) << "a room of " << test.size << " rings on after the note";
        EXPECT_EQ(Fingerprint(wet), test.fingerprint) << test.channels << " channels, a room of " << test.size;
    }
}
