#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/ui/text/GlyphEffects.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextStyles.h"

class DrawList;
class Texture;

// Turns a placed text into quads: the shadows, then the outlines, then the letters and their sprites.
struct TextPainter {
    // What one pass over the glyphs paints.
    struct Coat {
        std::optional<Color> color;
        float grow = 0;
        Vector2 offset{0};
        std::optional<float> shine;
    };

    void Paint() const;

    DrawList& list;
    const ShapedText& text;
    const TextLayout& layout;
    const TextStyle& style;
    std::span<const Ref<Sprite>> sprites;
    std::span<const GlyphPose> poses;
    // The rectangle that the text was placed in.
    Rect box;
    Color color;
    float pixelsPerUnit = 1;
    TextShine shine;

private:
    void PaintCoat(const Coat& coat) const;
    void PaintGlyph(size_t index, const Coat& coat) const;
    // `ems` is the quad seen from the glyph's pen.
    void AddQuad(size_t index, const Texture* texture, const Rect& ems, const Rect& uv, Color quadColor,
                 const Coat& coat) const;
};
