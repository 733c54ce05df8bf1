#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Sound in memory: samples from -1 to 1 at `SampleRate`, with the channels interleaved.
struct Waveform {
    static constexpr int SampleRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    // Reads a WAV or Ogg file's bytes; throws std::runtime_error for anything else, or another sample rate.
    static Waveform Decode(std::string_view bytes);
    static std::size_t FramesIn(float seconds);

    std::string ToWav() const;
    std::string ToOgg() const;

    std::size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / SampleRate; }
    float Peak() const;
    float RootMeanSquare() const;
};
