#include "programs/slingcart-assets/sounds/Reverb.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "programs/slingcart-assets/sounds/SteadyMath.h"

namespace Reverb {
namespace {

// The filters' delays in samples at 44.1 kHz, and how much those of the right side are longer or shorter.
constexpr std::array<std::size_t, 8> CombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> AllPassLengths = {225, 341, 441, 556};
constexpr double StereoSpread = 12;
constexpr double LnTen = 2.30258509299404568402;
// A 32-bit sample's full scale, in which the echoes are added to the sound.
constexpr double FullScale = 2147483648.0;

// A delay line whose newest sample is written where the oldest was read, walking backwards.
class Delay {
public:
    explicit Delay(std::size_t length) : m_buffer(length) {}

    float Comb(float input, float feedback, float damping) {
        const float output = m_buffer[m_position];
        m_store = output + (m_store - output) * damping;
        m_buffer[m_position] = input + m_store * feedback;
        Advance();
        return output;
    }

    float AllPass(float input) {
        const float output = m_buffer[m_position];
        m_buffer[m_position] = static_cast<float>(input + output * 0.5);
        Advance();
        return output - input;
    }

private:
    void Advance() { m_position = (m_position == 0 ? m_buffer.size() : m_position) - 1; }

    std::vector<float> m_buffer;
    std::size_t m_position = 0;
    float m_store = 0;
};

class Echoes {
public:
    Echoes(double scale, double spread) {
        const double rate = Waveform::SampleRate * (1 / 44100.);
        for (const std::size_t length : CombLengths) {
            m_combs.emplace_back(static_cast<std::size_t>(scale * rate * (length + StereoSpread * spread) + .5));
            spread = -spread;
        }
        for (const std::size_t length : AllPassLengths) {
            m_allPasses.emplace_back(static_cast<std::size_t>(rate * (length + StereoSpread * spread) + .5));
            spread = -spread;
        }
    }

    float Next(float input, float feedback, float damping, float gain) {
        float output = 0;
        for (auto comb = m_combs.rbegin(); comb != m_combs.rend(); ++comb)
            output += comb->Comb(input, feedback, damping);
        for (auto allPass = m_allPasses.rbegin(); allPass != m_allPasses.rend(); ++allPass)
            output = allPass->AllPass(output);
        return output * gain;
    }

private:
    std::vector<Delay> m_combs;
    std::vector<Delay> m_allPasses;
};

std::int32_t ToFullScale(float sample) {
    const double scaled = sample * FullScale;
    if (scaled < INT32_MIN) return INT32_MIN;
    if (scaled >= FullScale) return INT32_MAX;
    return static_cast<std::int32_t>(scaled);
}

// To 16 bits, rounding halves up, as sox writes a sound without dither.
float To16Bits(std::int32_t sample) {
    const auto rounded = sample > INT32_MAX - (1 << 15)
                             ? std::int16_t{INT16_MAX}
                             : static_cast<std::int16_t>(static_cast<std::uint32_t>(sample + (1 << 15)) >> 16);
    return rounded * (1.0f / 32768);
}

} // namespace

Waveform AddRoom(const Waveform& sound, const Room& room) {
    // The sound as a 16-bit file holds it, and that is exact in single precision.
    const Waveform dry = Waveform::Decode(sound.ToWav());
    const bool stereo = dry.channels == 2;
    const std::size_t frames =
        dry.Frames() + static_cast<std::size_t>(std::lround(room.tailSeconds * Waveform::SampleRate));
    const auto delay = static_cast<std::size_t>(room.preDelayMilliseconds / 1000 * Waveform::SampleRate + .5);

    const double scale = room.scale / 100 * .9 + .1;
    // The feedback runs from 0.3 to 0.98 along the reverberance, exponentially.
    const double least = -1 / SteadyMath::LogOf(1 - .3);
    const double most = 100 / (SteadyMath::LogOf(1 - .98) * least + 1);
    const auto feedback = static_cast<float>(1 - SteadyMath::ExpOf((room.reverberance - most) / (least * most)));
    const auto damping = static_cast<float>(room.damping / 100 * .3 + .2);
    const auto gain = static_cast<float>(SteadyMath::ExpOf(room.wetDecibels * LnTen * 0.05) * .015);

    // Each channel of the sound feeds a room of its own. Those of a stereo one have a left and a right output each,
    // whose halves are added together on each side.
    const auto DryAt = [&](std::size_t frame, int channel) {
        return frame < dry.Frames() ? dry.samples[frame * dry.channels + channel] : 0.0f;
    };
    Waveform wet{dry.channels, std::vector<float>(frames * dry.channels)};
    if (!stereo) {
        for (int channel = 0; channel < dry.channels; ++channel) {
            Echoes echoes(scale, 0);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                const float input = frame < delay ? 0 : DryAt(frame - delay, channel);
                const float echo = echoes.Next(input, feedback, damping, gain);
                wet.samples[frame * dry.channels + channel] = To16Bits(ToFullScale(DryAt(frame, channel) + echo));
            }
        }
        return wet;
    }
    std::array<std::array<Echoes, 2>, 2> rooms = {
        {{Echoes(scale, 0), Echoes(scale, 1)}, {Echoes(scale, 0), Echoes(scale, 1)}}};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::array<std::array<float, 2>, 2> echoes{};
        for (int channel = 0; channel < 2; ++channel) {
            const float input = frame < delay ? 0 : DryAt(frame - delay, channel);
            for (int side = 0; side < 2; ++side)
                echoes[channel][side] = rooms[channel][side].Next(input, feedback, damping, gain);
        }
        for (int side = 0; side < 2; ++side) {
            const auto mixed = static_cast<float>(DryAt(frame, side) + .5 * (echoes[0][side] + echoes[1][side]));
            wet.samples[frame * 2 + side] = To16Bits(ToFullScale(mixed));
        }
    }
    return wet;
}

} // namespace Reverb
