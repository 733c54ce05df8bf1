#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Markup.h"

// Faces in the order in which they are asked for a character.
using FaceList = std::vector<std::shared_ptr<FontFace>>;

// A glyph with the face it comes from. Inline sprites, line feeds and letters whose font is still being sought have
// no face.
struct ShapedGlyph : FaceGlyph {
    const FontFace* face = nullptr;
    // The bidirectional embedding level: odd levels read right to left.
    int8_t level = 0;
};

struct ShapingOptions {
    FaceList faces;
    FaceList boldFaces;
    // Otherwise each paragraph takes the direction of its first letter.
    bool rightToLeft = false;
    // Width over height for each of the text's inline sprites.
    std::vector<float> spriteAspects;
};

// A text turned into glyphs, in reading order and at no particular size, so that it can be wrapped and shrunk any
// number of times without being shaped again.
struct ShapedText {
    // The height of an inline sprite in ems.
    static constexpr float SpriteHeight = 1.15f;

    static ShapedText Shape(StyledText text, ShapingOptions options);

    StyledText text;
    ShapingOptions options;
    std::vector<ShapedGlyph> glyphs;
};
