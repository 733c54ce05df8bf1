#include "engine/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <sndfile.h>

namespace {

constexpr double OggQuality = 0.45;
// The Vorbis encoder copies each write onto the stack.
constexpr sf_count_t FramesPerWrite = 4096;

// A string that libsndfile reads and writes as a file.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& From(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(From(file).bytes); }
    static sf_count_t Tell(void* file) { return From(file).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
        return From(file).position = std::clamp<sf_count_t>(origin + offset, 0, Length(file));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* file) {
        MemoryFile& self = From(file);
        const auto copied = static_cast<sf_count_t>(self.bytes.copy(static_cast<char*>(target), count, self.position));
        self.position += copied;
        return copied;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* file) {
        MemoryFile& self = From(file);
        self.bytes.replace(self.position, count, static_cast<const char*>(source), count);
        self.position += count;
        return count;
    }
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(MemoryFile& memory, int mode, SF_INFO& info) {
    // libsndfile keeps the error of a failed open in a global.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    SF_VIRTUAL_IO access = {MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write,
                            MemoryFile::Tell};
    SoundFile file(sf_open_virtual(&access, mode, &info, &memory), sf_close);
    if (!file) throw std::runtime_error(std::string("Cannot open the sound: ") + sf_strerror(nullptr));
    return file;
}

std::string Encode(const Waveform& waveform, int format) {
    MemoryFile memory;
    SF_INFO info{};
    info.samplerate = Waveform::SampleRate;
    info.channels = waveform.channels;
    info.format = format;
    SoundFile file = Open(memory, SFM_WRITE, info);
    double quality = OggQuality;
    if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    const auto frames = static_cast<sf_count_t>(waveform.Frames());
    for (sf_count_t first = 0; first < frames; first += FramesPerWrite)
        sf_writef_float(file.get(), &waveform.samples[first * waveform.channels],
                        std::min(FramesPerWrite, frames - first));
    file.reset();
    return std::move(memory.bytes);
}

} // namespace

Waveform Waveform::Decode(std::string_view bytes) {
    MemoryFile memory{std::string(bytes)};
    SF_INFO info{};
    const SoundFile file = Open(memory, SFM_READ, info);
    if (info.samplerate != SampleRate || info.channels > 2 || info.frames == SF_COUNT_MAX)
        throw std::runtime_error("A sound must be whole, mono or stereo, and sampled at 44100 Hz");

    Waveform waveform{info.channels, std::vector<float>(info.frames * info.channels)};
    waveform.samples.resize(sf_readf_float(file.get(), waveform.samples.data(), info.frames) * info.channels);
    return waveform;
}

std::size_t Waveform::FramesIn(float seconds) {
    return std::lround(static_cast<double>(std::max(seconds, 0.0f)) * SampleRate);
}

std::string Waveform::ToWav() const {
    return Encode(*this, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::string Waveform::ToOgg() const {
    return Encode(*this, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::RootMeanSquare() const {
    double sum = 0;
    for (const float sample : samples)
        sum += sample * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}
