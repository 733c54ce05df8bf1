#include "engine/render/internal/DevicePixels.h"

#include "engine/base/PerRun.h"

#include <libdeflate.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace detail::DevicePixels {
namespace {

constexpr int Channels = Bitmap::BytesPerPixel;
constexpr png_uint_32 LongestSide = 16384;

Vector2Int HalfOf(Vector2Int size) {
    return glm::max(size / 2, Vector2Int(1));
}

bool IsEven(Vector2Int size) {
    return size.x % 2 == 0 && size.y % 2 == 0;
}

// Each result is the rounded mean of a square of four pixels. The channels are added two at a time in 16-bit lanes,
// which is several times quicker than one byte at a time and gives the same bytes.
void HalveRows(const uint8_t* first, const uint8_t* second, int width, uint8_t* result) {
    static_assert(Channels == sizeof(uint32_t));
    constexpr uint32_t Lanes = 0x00FF00FF, Half = 0x00020002;
    const auto load = [](const uint8_t* at) {
        uint32_t word;
        std::memcpy(&word, at, sizeof word);
        return word;
    };
    for (int x = 0; x < width / 2; ++x) {
        const uint8_t* a = first + 2 * x * Channels;
        const uint8_t* b = second + 2 * x * Channels;
        const uint32_t words[4]{load(a), load(a + Channels), load(b), load(b + Channels)};
        uint32_t even = Half, odd = Half;
        for (const uint32_t word : words) {
            even += word & Lanes;
            odd += word >> 8 & Lanes;
        }
        const uint32_t mean = (even >> 2 & Lanes) | (odd >> 2 & Lanes) << 8;
        std::memcpy(result + x * Channels, &mean, sizeof mean);
    }
}

// Reads a PNG from its top row down. The library reports a fault by a long jump, so each call of it has a function of
// its own, with nothing in it to destroy.
class PngRows {
public:
    explicit PngRows(std::string_view bytes) : m_unread(bytes) {}
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    // False unless it is a PNG whose rows come in order.
    bool Open() {
        if (!m_info) return false;
        if (setjmp(png_jmpbuf(m_png))) return false;
        png_set_read_fn(m_png, &m_unread, Take);
        png_set_user_limits(m_png, LongestSide, LongestSide);
        // Each chunk has a checksum as well.
        png_set_option(m_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(m_png, m_info);
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(m_png, m_info);
        return png_get_interlace_type(m_png, m_info) == PNG_INTERLACE_NONE;
    }

    Vector2Int Size() const { return {png_get_image_width(m_png, m_info), png_get_image_height(m_png, m_info)}; }

    bool Read(uint8_t* row) {
        if (setjmp(png_jmpbuf(m_png))) return false;
        png_read_row(m_png, row, nullptr);
        return true;
    }

private:
    static void Take(png_structp png, png_bytep into, size_t count) {
        std::string_view& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (count > unread.size()) png_longjmp(png, 1);
        std::memcpy(into, unread.data(), count);
        unread.remove_prefix(count);
    }

    std::string_view m_unread;
    png_structp m_png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    png_infop m_info = png_create_info_struct(m_png);
};

// The PNGs that the asset build writes, eight-bit RGBA without interlacing, are inflated whole by a decompressor that
// is several times quicker than the one that the PNG library streams through. Others go the library's way.
class WholePng {
public:
    // False unless it is such a PNG and its chunks are sound.
    bool Open(std::string_view bytes) {
        static constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
        if (!bytes.starts_with(Signature)) return false;
        for (size_t at = Signature.size(); bytes.size() - at >= ChunkFrame;) {
            const uint32_t length = BigEndian(bytes.data() + at);
            if (length > bytes.size() - at - ChunkFrame) return false;
            const std::string_view type = bytes.substr(at + 4, 4);
            const std::string_view data = bytes.substr(at + 8, length);
            if (libdeflate_crc32(0, type.data(), length + type.size()) != BigEndian(data.data() + length)) return false;
            at += ChunkFrame + length;
            if (type == "IHDR") {
                if (!ReadHeader(data)) return false;
            } else if (m_size == Vector2Int(0)) {
                return false;
            } else if (type == "IDAT") {
                m_compressed.append(data);
            } else if (type == "IEND") {
                return !m_compressed.empty();
            } else if (IsCritical(type) && type != "PLTE") {
                return false;
            }
        }
        return false;
    }

    Vector2Int Size() const { return m_size; }
    size_t RowBytes() const { return static_cast<size_t>(m_size.x) * Channels; }

    size_t Stride() const { return RowBytes() + 1; }
    size_t InflatedBytes() const { return Stride() * static_cast<size_t>(m_size.y); }

    // Fills InflatedBytes() with its rows from the top down, each Stride() apart and after a byte of its own; false
    // when they cannot be read.
    bool Inflate(uint8_t* rows) const {
        const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
            libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
        if (!inflater || libdeflate_zlib_decompress(inflater.get(), m_compressed.data(), m_compressed.size(), rows,
                                                    InflatedBytes(), nullptr) != LIBDEFLATE_SUCCESS) {
            return false;
        }
        const uint8_t* above = nullptr;
        for (uint8_t* row = rows; row != rows + InflatedBytes(); row += Stride()) {
            if (!Unfilter(row[0], row + 1, above)) return false;
            above = row + 1;
        }
        return true;
    }

private:
    static constexpr size_t ChunkFrame = 12;

    static uint32_t BigEndian(const char* at) {
        const auto byte = [at](int index) { return static_cast<uint32_t>(static_cast<uint8_t>(at[index])); };
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    }

    static bool IsCritical(std::string_view type) { return type[0] >= 'A' && type[0] <= 'Z'; }

    bool ReadHeader(std::string_view data) {
        constexpr size_t HeaderBytes = 13;
        constexpr char EightBits = 8, Rgba = 6;
        if (data.size() != HeaderBytes || m_size != Vector2Int(0)) return false;
        const uint32_t width = BigEndian(data.data()), height = BigEndian(data.data() + 4);
        const bool plain = data[8] == EightBits && data[9] == Rgba && data[10] == 0 && data[11] == 0 && data[12] == 0;
        if (!plain || width == 0 || height == 0 || width > LongestSide || height > LongestSide) return false;
        m_size = {static_cast<int>(width), static_cast<int>(height)};
        return true;
    }

    // The five filters of PNG, each of which predicts a byte from the pixel to its left and the row above.
    bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above) const {
        enum { None, Sub, Up, Average, Paeth };
        const size_t count = RowBytes();
        const auto left = [row](size_t i) -> int { return i >= Channels ? row[i - Channels] : 0; };
        const auto up = [above](size_t i) -> int { return above ? above[i] : 0; };
        const auto upLeft = [above](size_t i) -> int { return above && i >= Channels ? above[i - Channels] : 0; };
        const auto predict = [&](size_t i) -> int {
            switch (filter) {
                case Sub: return left(i);
                case Up: return up(i);
                case Average: return (left(i) + up(i)) / 2;
                default: {
                    const int a = left(i), b = up(i), c = upLeft(i);
                    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                }
            }
        };
        if (filter == None) return true;
        if (filter > Paeth) return false;
        for (size_t i = 0; i < count; ++i) {
            row[i] = static_cast<uint8_t>(row[i] + predict(i));
        }
        return true;
    }

    Vector2Int m_size{0};
    std::string m_compressed;
};

// Room for the inflated rows of a picture, kept for the next one: the page faults of making it anew for each picture
// would cost more than inflating it. It grows to the largest picture, and room for more than an atlas page's pixels
// makes way at the next one. Pictures come in bursts, when something opens, so the room goes once a burst is over.
class InflatedRows {
public:
    uint8_t* Get(size_t bytes) {
        constexpr size_t MostKept = size_t{2048} * 4096 * Channels + 4096;
        m_isIdle = false;
        if (bytes > m_size || m_size > MostKept) {
            m_rows.reset();
            m_rows = std::make_unique_for_overwrite<uint8_t[]>(bytes);
            m_size = bytes;
        }
        return m_rows.get();
    }
    void Free() {
        m_rows.reset();
        m_size = 0;
    }
    void FreeIfIdle() {
        if (m_isIdle) Free();
        m_isIdle = true;
    }
    size_t Size() const { return m_size; }

private:
    std::unique_ptr<uint8_t[]> m_rows;
    size_t m_size = 0;
    bool m_isIdle = false;
};

PerRun<InflatedRows> s_inflated;

// A signature and a checksum of the rest: a checksum of the picture file that they were made from, the number of
// levels and each one's width and height, then the rows of them all, deflated together.
constexpr std::string_view PackedSignature("\x89LEVELS\n", 8);
constexpr size_t PackedHeader = PackedSignature.size() + 4;
constexpr size_t MostLevels = 16;
constexpr int PackedCompression = 9;

void PutNumber(std::string& bytes, uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(number >> shift & 0xFF);
    }
}

uint32_t NumberAt(std::string_view bytes, size_t at) {
    uint32_t number = 0;
    for (int index = 3; index >= 0; --index) {
        number = number << 8 | static_cast<uint8_t>(bytes[at + index]);
    }
    return number;
}

size_t BytesOf(Vector2Int size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * Channels;
}

std::optional<Bitmap> ReadWhole(const WholePng& png, InflatedRows& room) {
    uint8_t* rows = room.Get(png.InflatedBytes());
    if (!png.Inflate(rows)) return std::nullopt;
    Bitmap pixels(png.Size());
    for (int y = pixels.Height() - 1; y >= 0; --y, rows += png.Stride()) {
        std::memcpy(pixels.Row(y), rows + 1, png.RowBytes());
    }
    pixels.Premultiply();
    return pixels;
}

std::optional<Bitmap> ReadHalved(const WholePng& png, InflatedRows& room) {
    uint8_t* rows = room.Get(png.InflatedBytes());
    if (!png.Inflate(rows)) return std::nullopt;
    Bitmap pixels(HalfOf(png.Size()));
    Bitmap pair({png.Size().x, 2});
    for (int y = pixels.Height() - 1; y >= 0; --y, rows += 2 * png.Stride()) {
        std::memcpy(pair.Row(0), rows + 1, png.RowBytes());
        std::memcpy(pair.Row(1), rows + png.Stride() + 1, png.RowBytes());
        pair.Premultiply();
        HalveRows(pair.Row(0), pair.Row(1), pair.Width(), pixels.Row(y));
    }
    return pixels;
}

std::optional<Bitmap> ReadWhole(PngRows& rows) {
    Bitmap pixels(rows.Size());
    for (int y = pixels.Height() - 1; y >= 0; --y) {
        if (!rows.Read(pixels.Row(y))) return std::nullopt;
    }
    pixels.Premultiply();
    return pixels;
}

std::optional<Bitmap> ReadHalved(PngRows& rows) {
    Bitmap pixels(HalfOf(rows.Size()));
    Bitmap pair({rows.Size().x, 2});
    for (int y = pixels.Height() - 1; y >= 0; --y) {
        if (!rows.Read(pair.Row(0)) || !rows.Read(pair.Row(1))) return std::nullopt;
        pair.Premultiply();
        HalveRows(pair.Row(0), pair.Row(1), pair.Width(), pixels.Row(y));
    }
    return pixels;
}

} // namespace

std::optional<Bitmap> Decode(std::string_view bytes, bool halfSize, bool onAnyThread) {
    if (WholePng png; png.Open(bytes)) {
        InflatedRows ownRoom;
        InflatedRows& room = onAnyThread ? ownRoom : *s_inflated;
        if (halfSize && IsEven(png.Size())) {
            if (std::optional<Bitmap> pixels = ReadHalved(png, room)) return pixels;
        } else if (std::optional<Bitmap> pixels = ReadWhole(png, room)) {
            return halfSize ? Halved(*pixels) : pixels;
        }
    }
    if (PngRows rows(bytes); rows.Open() && IsEven(rows.Size())) return halfSize ? ReadHalved(rows) : ReadWhole(rows);
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    if (!pixels) return std::nullopt;
    pixels->Premultiply();
    return halfSize ? Halved(*pixels) : pixels;
}

void LetGoOfRoom() {
    s_inflated->Free();
}

void LetGoOfIdleRoom() {
    s_inflated->FreeIfIdle();
}

size_t RoomKept() {
    return s_inflated->Size();
}

// An odd side leaves out its last row or column, which no square of four takes in. That shifts the picture by a
// fraction of a pixel, which cannot be seen, and is several times quicker than blending it to the smaller size.
Bitmap Halved(const Bitmap& pixels) {
    if (pixels.Width() < 2 || pixels.Height() < 2) return pixels.Resized(HalfOf(pixels.Size()));
    Bitmap half(HalfOf(pixels.Size()));
    for (int y = 0; y < half.Height(); ++y) {
        HalveRows(pixels.Row(2 * y), pixels.Row(2 * y + 1), pixels.Width(), half.Row(y));
    }
    return half;
}

uint32_t ChecksumOf(std::string_view bytes) {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

std::string Pack(const std::vector<Bitmap>& levels, std::string_view picture) {
    std::string rows;
    std::string packed(PackedHeader, '\0');
    PutNumber(packed, ChecksumOf(picture));
    PutNumber(packed, static_cast<uint32_t>(levels.size()));
    for (const Bitmap& level : levels) {
        PutNumber(packed, static_cast<uint32_t>(level.Width()));
        PutNumber(packed, static_cast<uint32_t>(level.Height()));
        rows.append(reinterpret_cast<const char*>(level.Row(0)), BytesOf(level.Size()));
    }
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> deflater(
        libdeflate_alloc_compressor(PackedCompression), libdeflate_free_compressor);
    if (!deflater) throw std::bad_alloc();
    const size_t header = packed.size();
    packed.resize(header + libdeflate_deflate_compress_bound(deflater.get(), rows.size()));
    packed.resize(header + libdeflate_deflate_compress(deflater.get(), rows.data(), rows.size(), packed.data() + header,
                                                       packed.size() - header));
    std::string start(PackedSignature);
    PutNumber(start, ChecksumOf(std::string_view(packed).substr(PackedHeader)));
    return packed.replace(0, PackedHeader, start);
}

bool IsPacked(std::string_view bytes) {
    return bytes.starts_with(PackedSignature);
}

bool Unpack(std::string_view bytes, std::string_view picture,
            const std::function<void(int level, Vector2Int size, const uint8_t* rows)>& take) {
    constexpr size_t Sizes = PackedHeader + 8;
    if (!IsPacked(bytes) || bytes.size() < Sizes ||
        ChecksumOf(bytes.substr(PackedHeader)) != NumberAt(bytes, PackedSignature.size()) ||
        ChecksumOf(picture) != NumberAt(bytes, PackedHeader)) {
        return false;
    }
    const size_t count = NumberAt(bytes, PackedHeader + 4);
    const size_t header = Sizes + count * 8;
    if (count == 0 || count > MostLevels || bytes.size() < header) return false;
    std::vector<Vector2Int> sizes;
    size_t total = 0;
    for (size_t level = 0; level < count; ++level) {
        const size_t at = Sizes + level * 8;
        const uint32_t width = NumberAt(bytes, at), height = NumberAt(bytes, at + 4);
        if (width == 0 || height == 0 || width > LongestSide || height > LongestSide) return false;
        const Vector2Int size(static_cast<int>(width), static_cast<int>(height));
        if (level > 0 && size != HalfOf(sizes.back())) return false;
        sizes.push_back(size);
        total += BytesOf(size);
    }
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    uint8_t* rows = s_inflated->Get(total);
    if (!inflater || libdeflate_deflate_decompress(inflater.get(), bytes.data() + header, bytes.size() - header, rows,
                                                   total, nullptr) != LIBDEFLATE_SUCCESS) {
        return false;
    }
    for (size_t level = 0; level < count; ++level) {
        take(static_cast<int>(level), sizes[level], rows);
        rows += BytesOf(sizes[level]);
    }
    return true;
}

} // namespace detail::DevicePixels
