#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector.h"

// One glyph of a shaped run. Lengths are in ems.
struct FaceGlyph {
    uint32_t id = 0;
    int character = 0;
    float advance = 0;
    Vector2 offset{0};
};

// A glyph's coverage, one byte a pixel and top row first. `left` and `top` are its corner seen from the pen, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

// One font file: which characters it has, how they join, and what they look like.
class FontFace {
public:
    // Null when the bytes are not a scalable font.
    static std::shared_ptr<FontFace> FromBytes(std::string bytes);
    // The same for bytes that someone else keeps, such as a file's that the system maps: they are held as long as the
    // face, which reads only the tables and glyphs that it needs.
    static std::shared_ptr<FontFace> FromBytes(std::shared_ptr<const std::string_view> bytes);
    ~FontFace();

    // Never reused, so it can key a cache that outlives the face.
    uint32_t Id() const;
    bool Has(char32_t character) const;

    // Shapes text[start, end) with the rest as context. The glyphs come in reading order.
    std::vector<FaceGlyph> Shape(std::u32string_view text, int start, int end, bool rightToLeft) const;

    // `grow` widens the shape by that many pixels all round, which is how outlines are made.
    GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, float grow) const;

private:
    struct Handles;

    FontFace();

    std::unique_ptr<Handles> m_handles;
};
