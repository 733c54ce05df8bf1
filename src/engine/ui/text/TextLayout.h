#pragma once

#include <limits>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/ui/text/ShapedText.h"

// The box that a text is set in, in interface units.
struct TextBox {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    Vector2 size{Unbounded};
    float fontSize = 27;
    // Below `fontSize`, the text shrinks as far as this to fit the box.
    float minFontSize = Unbounded;
    // The distance between baselines in ems.
    float lineHeight = 1.25f;
    // Where the text sits in the box: (0, 0) is bottom left and (1, 1) top right.
    Vector2 alignment{0};
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
    ShapedGlyph shaped;
    // The pen on the baseline, from the box's bottom-left corner.
    Vector2 pen{0};
    float size = 0;
    int line = 0;

    float Width() const { return shaped.advance * size; }
};

// Shaped text broken into lines and put in visual order. Capitals are centred in their line whatever the font, so a
// centred label looks centred.
struct TextLayout {
    // Half the height of a capital in ems.
    static constexpr float MiddleHeight = 0.365f;

    static TextLayout Place(const ShapedText& text, const TextBox& box);

    // The room that the text needs at the box's full font size.
    static Vector2 Measure(const ShapedText& text, const TextBox& box);

    std::vector<PlacedGlyph> glyphs;
    Vector2 size{0};
    float fontSize = 0;
    int lineCount = 0;
    // False when even the smallest font leaves it too large for the box, or breaks a word.
    bool fits = true;
};
