#include "engine/render/internal/DevicePixels.h"

#include <png.h>

#include <cstdint>
#include <cstring>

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

std::optional<Bitmap> Decode(std::string_view bytes, bool halfSize) {
    if (PngRows rows(bytes); rows.Open() && IsEven(rows.Size())) return halfSize ? ReadHalved(rows) : ReadWhole(rows);
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    if (!pixels) return std::nullopt;
    pixels->Premultiply();
    return halfSize ? Halved(*pixels) : pixels;
}

Bitmap Halved(const Bitmap& pixels) {
    if (!IsEven(pixels.Size())) return pixels.Resized(HalfOf(pixels.Size()));
    Bitmap half(HalfOf(pixels.Size()));
    for (int y = 0; y < half.Height(); ++y) {
        HalveRows(pixels.Row(2 * y), pixels.Row(2 * y + 1), pixels.Width(), half.Row(y));
    }
    return half;
}

} // namespace detail::DevicePixels
