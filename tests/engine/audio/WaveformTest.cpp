#include "engine/audio/Waveform.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

Waveform Tone(int channels, float seconds) {
    Waveform tone{channels, std::vector<float>(Waveform::FramesIn(seconds) * channels)};
    for (std::size_t index = 0; index < tone.samples.size(); ++index)
        tone.samples[index] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 440 *
                                              static_cast<float>(index / channels) / Waveform::SampleRate);
    return tone;
}

} // namespace

// The asset build keeps what it encodes by the digest of its bytes: one sound must always give the same file, and the
// file must still read, every page's checksum whole.
TEST(Waveform, TheSameSoundEncodesToTheSameOggThatReadsBack) {
    for (const int channels : {1, 2}) {
        const Waveform tone = Tone(channels, 1.5f);
        const std::string first = tone.ToOgg();
        EXPECT_EQ(first, tone.ToOgg());
        EXPECT_EQ(first, Tone(channels, 1.5f).ToOgg());
        const Waveform decoded = Waveform::Decode(first);
        EXPECT_EQ(decoded.channels, channels);
        EXPECT_EQ(decoded.Frames(), tone.Frames());
        EXPECT_NEAR(decoded.Peak(), 0.5f, 0.05f);
    }
}
