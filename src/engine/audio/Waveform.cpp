/*
 * Converts between samples and the bytes of sound files without touching the disk, and measures
 * loudness. Open hands libsndfile a MemoryFile and its callbacks in place of a real file, and both
 * Decode and Encode go through it. The MemoryFile must outlive the SoundFile, which uses it until
 * it is closed. Ogg output passes through FixSerial at the end, after the file is closed.
 */
#include "engine/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <ogg/ogg.h>
#include <sndfile.h>

namespace {

constexpr double OggQuality = 0.45;
// The Vorbis encoder copies each write onto the stack.
constexpr sf_count_t FramesPerWrite = 4096;
// libsndfile numbers each Ogg stream from the clock. A file holds one stream, so one number serves all, and the same
// sound is always the same bytes.
constexpr uint32_t OggSerial = 1;
// The fixed part of a page header; the table of segment sizes follows it.
constexpr std::size_t OggHeaderSize = 27;

// A string that libsndfile reads and writes as a file.
struct MemoryFile {
    std::string bytes;
    // Stays between 0 and the size of `bytes`: Seek clamps it, Read stops at the end and Write
    // grows the string. Without that, copy and replace would throw.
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
        // Copies only what is left, so a read at the end answers 0.
        const auto copied = static_cast<sf_count_t>(self.bytes.copy(static_cast<char*>(target), count, self.position));
        self.position += copied;
        return copied;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* file) {
        MemoryFile& self = From(file);
        // Overwrites what is there and appends the rest: 4 bytes written at 8 into a string of 10
        // make it 12 long. This lets libsndfile go back and rewrite a header.
        self.bytes.replace(self.position, count, static_cast<const char*>(source), count);
        self.position += count;
        return count;
    }
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(MemoryFile& memory, int mode, SF_INFO& info) {
    // libsndfile keeps the error of a failed open in a global.
    static std::mutex mutex;
    // Held until the message has been read, so that another thread's open cannot replace the
    // error.
    const std::scoped_lock lock(mutex);
    SF_VIRTUAL_IO access = {MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write,
                            MemoryFile::Tell};
    SoundFile file(sf_open_virtual(&access, mode, &info, &memory), sf_close);
    if (!file) throw std::runtime_error(std::string("Cannot open the sound: ") + sf_strerror(nullptr));
    return file;
}

// Gives every page of the Ogg file the fixed serial, and so its checksum anew.
void FixSerial(std::string& bytes) {
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    for (std::size_t at = 0; at + OggHeaderSize <= bytes.size();) {
        // Byte 26 counts the segments, and the table after it gives their sizes. With sizes 255
        // and 10 the header takes 29 bytes and the body 265, so the next page starts 294 bytes on.
        const std::size_t segments = data[at + 26];
        // The table must be known to fit before the loop below reads it.
        if (bytes.compare(at, 4, "OggS") != 0 || at + OggHeaderSize + segments > bytes.size())
            throw std::runtime_error("The encoder wrote a damaged Ogg page");
        std::size_t bodySize = 0;
        for (std::size_t segment = 0; segment < segments; ++segment)
            bodySize += data[at + OggHeaderSize + segment];
        const std::size_t headerSize = OggHeaderSize + segments;
        if (at + headerSize + bodySize > bytes.size()) throw std::runtime_error("The encoder wrote a damaged Ogg page");
        // The serial sits in bytes 14 to 17, lowest byte first, so 1 is written as 1, 0, 0, 0.
        for (int byte = 0; byte < 4; ++byte)
            data[at + 14 + byte] = static_cast<unsigned char>(OggSerial >> (8 * byte));
        ogg_page page{data + at, static_cast<long>(headerSize), data + at + headerSize, static_cast<long>(bodySize)};
        // The checksum covers the serial, so it is computed after the change.
        ogg_page_checksum_set(&page);
        at += headerSize + bodySize;
        // A remainder shorter than a header would end the loop unnoticed, so it is caught here.
        if (at != bytes.size() && at + OggHeaderSize > bytes.size())
            throw std::runtime_error("The encoder wrote a damaged Ogg page");
    }
}

std::string Encode(const Waveform& waveform, int format) {
    MemoryFile memory;
    SF_INFO info{};
    info.samplerate = Waveform::SampleRate;
    info.channels = waveform.channels;
    info.format = format;
    SoundFile file = Open(memory, SFM_WRITE, info);
    // The quality must be set before the first samples are written.
    double quality = OggQuality;
    if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // Samples beyond -1 to 1 are held at the limit when they become integers, instead of wrapping
    // around.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    const auto frames = static_cast<sf_count_t>(waveform.Frames());
    // 10000 frames go out as 4096, 4096 and 1808.
    for (sf_count_t first = 0; first < frames; first += FramesPerWrite)
        sf_writef_float(file.get(), &waveform.samples[first * waveform.channels],
                        std::min(FramesPerWrite, frames - first));
    // Closing writes what the encoder still holds, so the bytes are complete only after this.
    file.reset();
    if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) FixSerial(memory.bytes);
    return std::move(memory.bytes);
}

} // namespace

Waveform Waveform::Decode(std::string_view bytes) {
    MemoryFile memory{std::string(bytes)};
    SF_INFO info{};
    const SoundFile file = Open(memory, SFM_READ, info);
    // libsndfile gives SF_COUNT_MAX when it can't tell the length; it has to be refused before it
    // sizes the vector below.
    if (info.samplerate != SampleRate || info.channels > 2 || info.frames == SF_COUNT_MAX)
        throw std::runtime_error("A sound must be whole, mono or stereo, and sampled at 44100 Hz");

    Waveform waveform{info.channels, std::vector<float>(info.frames * info.channels)};
    // Fewer frames may be read than the file announced, and the surplus is dropped.
    waveform.samples.resize(sf_readf_float(file.get(), waveform.samples.data(), info.frames) * info.channels);
    return waveform;
}

std::size_t Waveform::FramesIn(float seconds) {
    // Rounds to the nearest frame, so 1/60 s gives 735; a negative time counts as 0.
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
    // Summed in double, so that small squares still count late in a long sound.
    double sum = 0;
    for (const float sample : samples)
        sum += sample * sample;
    // No samples means 0, not a division by zero.
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}
