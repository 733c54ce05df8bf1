/*
 * Builds PNG files byte by byte, so that each row's filter is chosen by the test, and compares
 * what DevicePixels makes of them with the general decoder's pixels. StoredPng puts the rows from
 * Row into one uncompressed zlib block and wraps it in chunks through PutChunk, which adds lengths
 * and checksums. The later tests damage such files, and packed half-size levels, and expect a
 * refusal.
 */
#include "engine/render/Texture.h"
#include "engine/render/internal/DevicePixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

void PutBigEndian(std::string& into, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        into += static_cast<char>(value >> shift & 0xFF);
    }
}

// CRC-32 worked out bit by bit, lowest bit first, without a table. It starts from all ones and is
// inverted at the end, as PNG asks.
uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
        }
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers the type and the data, so the two
// are joined before Crc is called.
void PutChunk(std::string& png, std::string_view type, std::string_view data) {
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type) + std::string(data);
    png += body;
    PutBigEndian(png, Crc(body));
}

// A PNG of eight-bit RGBA whose rows are stored, not compressed, each after the given filter's byte.
std::string StoredPng(int width, const std::vector<std::string>& filteredRows) {
    std::string header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(filteredRows.size()));
    header += std::string{8, 6, 0, 0, 0};
    std::string raw;
    for (const std::string& row : filteredRows) {
        raw += row;
    }
    // The Adler-32 sums that end a zlib stream: a adds up the bytes and b adds up each a. For the
    // bytes 1 and 2, a goes from 1 to 2 to 4, and b from 0 to 2 to 6.
    uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    std::string stream{0x78, 0x01, 0x01};
    // A stored block gives its length in 16 bits, low byte first, and then the complement, so the
    // rows together may take at most 65535 bytes. Six rows of 9 bytes make 54, written as 36 00
    // and then C9 FF in hex.
    const auto length = static_cast<uint16_t>(raw.size());
    stream += {static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
    stream += {static_cast<char>(~length & 0xFF), static_cast<char>((~length >> 8) & 0xFF)};
    stream += raw;
    PutBigEndian(stream, b << 16 | a);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", stream);
    PutChunk(png, "IEND", "");
    return png;
}

std::string Row(char filter, std::initializer_list<int> bytes) {
    std::string row(1, filter);
    for (const int byte : bytes) {
        row += static_cast<char>(byte);
    }
    return row;
}

bool SameBytes(const Bitmap& a, const Bitmap& b) {
    // Sizes come first, because std::equal reads as many bytes from b as a's row has.
    if (a.Size() != b.Size()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        if (!std::equal(a.Row(y), a.Row(y) + a.Width() * Bitmap::BytesPerPixel, b.Row(y))) return false;
    }
    return true;
}

} // namespace

// Every filter of the format, against what the general decoder makes of the same file; odd sizes halve too.
TEST(DevicePixelsTest, ReadsEachFilterAsTheGeneralDecoderDoes) {
    const std::string even = StoredPng(2, {
                                              Row(0, {200, 10, 30, 255, 90, 80, 70, 128}),
                                              Row(1, {5, 250, 7, 255, 100, 3, 200, 0}),
                                              Row(2, {1, 2, 3, 0, 250, 251, 252, 253}),
                                              Row(3, {60, 70, 80, 90, 15, 25, 35, 45}),
                                              Row(4, {9, 8, 7, 6, 200, 100, 50, 25}),
                                              Row(4, {255, 1, 128, 64, 32, 16, 8, 4}),
                                          });
    const std::string odd = StoredPng(3, {
                                             Row(4, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}),
                                             Row(3, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}),
                                             Row(1, {128, 0, 255, 200, 128, 0, 255, 200, 1, 2, 3, 4}),
                                         });
    for (const std::string& png : {even, odd}) {
        Bitmap expected = Bitmap::Decode(png).value();
        // The device's pixels are premultiplied, and the general decoder's are not until this
        // call.
        expected.Premultiply();
        const std::optional<Bitmap> whole = detail::DevicePixels::Decode(png, false);
        ASSERT_TRUE(whole);
        EXPECT_TRUE(SameBytes(*whole, expected));
        const std::optional<Bitmap> half = detail::DevicePixels::Decode(png, true);
        ASSERT_TRUE(half);
        EXPECT_TRUE(SameBytes(*half, detail::DevicePixels::Halved(expected)));
    }
}

TEST(DevicePixelsTest, RefusesBrokenFiles) {
    const std::string png = StoredPng(2, {Row(0, {1, 2, 3, 4, 5, 6, 7, 8}), Row(0, {1, 2, 3, 4, 5, 6, 7, 8})});
    ASSERT_TRUE(detail::DevicePixels::Decode(png, false));
    const std::string unknownFilter =
        StoredPng(2, {Row(5, {1, 2, 3, 4, 5, 6, 7, 8}), Row(0, {1, 2, 3, 4, 5, 6, 7, 8})});
    const std::string shortRows = StoredPng(2, {Row(0, {1, 2, 3, 4, 5, 6, 7}), Row(0, {1, 2, 3, 4, 5, 6, 7, 8})});
    std::string flipped = png;
    // The last 16 bytes are the IEND chunk of 12 and the CRC of IDAT, so the byte 20 from the end
    // is the first of the Adler sum. Cutting 16 bytes off, as below, removes both of those and
    // leaves the data whole.
    flipped[flipped.size() - 20] ^= 0x10;
    for (const std::string& broken : {unknownFilter, shortRows, flipped, png.substr(0, png.size() - 16)}) {
        EXPECT_FALSE(detail::DevicePixels::Decode(broken, false));
        EXPECT_FALSE(detail::DevicePixels::Decode(broken, true));
    }
}

// The levels that the asset build keeps for small screens are the very pixels that the picture's own file gives.
TEST(DevicePixelsTest, HalfSizeLevelsHoldWhatTheFileDecodesTo) {
    // Half of 10 x 6 is 5 x 3, so the further levels have to halve odd sides.
    Bitmap picture({10, 6});
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.SetPixel(x, y, Color(x / 10.0f, y / 6.0f, 0.5f, (x + y) % 3 / 2.0f));
        }
    }
    const std::string png = picture.EncodePng();
    const std::string packed = Texture::HalfSizeLevels(png);
    ASSERT_TRUE(detail::DevicePixels::IsPacked(packed));

    std::vector<Bitmap> expected{detail::DevicePixels::Decode(png, true).value()};
    for (int level = 1; level <= 2; ++level) {
        expected.push_back(detail::DevicePixels::Halved(expected.back()));
    }
    std::vector<Bitmap> levels;
    ASSERT_TRUE(detail::DevicePixels::Unpack(packed, png, [&](int level, Vector2Int size, const uint8_t* rows) {
        EXPECT_EQ(level, static_cast<int>(levels.size()));
        Bitmap& copy = levels.emplace_back(size);
        std::copy(rows, rows + size.x * size.y * Bitmap::BytesPerPixel, copy.Row(0));
    }));
    ASSERT_EQ(levels.size(), expected.size());
    for (size_t level = 0; level < levels.size(); ++level) {
        EXPECT_TRUE(SameBytes(levels[level], expected[level])) << "level " << level;
    }

    std::string flipped = packed;
    flipped[flipped.size() - 3] ^= 0x5A;
    for (const std::string& broken :
         {png, packed.substr(0, packed.size() - 4), packed.substr(0, 14), flipped, std::string()}) {
        // Damage must be found before the first level is handed over, so that the receiver is not
        // left with some of the levels.
        int taken = 0;
        EXPECT_FALSE(detail::DevicePixels::Unpack(broken, png, [&](int, Vector2Int, const uint8_t*) { ++taken; }));
        EXPECT_EQ(taken, 0);
    }
    // Levels of another picture, such as the built one that a picture given in code hides, are not taken for it.
    std::string otherPng = png;
    // The packed levels are unchanged here; only the file they are held against differs, by one
    // bit, and that must be enough to refuse them.
    otherPng[otherPng.size() / 2] ^= 1;
    EXPECT_FALSE(detail::DevicePixels::Unpack(packed, otherPng, [](int, Vector2Int, const uint8_t*) {}));
    EXPECT_EQ(Texture::HalfSizeLevels("not a picture"), "");
}
