#pragma once

#include <optional>

#include "engine/base/Vector.h"

// Moves one glyph of a label, and turns it in degrees about the middle of its baseline.
struct GlyphPose {
    Vector2 offset{0};
    float angle = 0;
};

// A bright band across a label's letters or their outline. At offset 0 it lies in the middle of the text; it moves left
// as the offset rises, and is out of sight beyond 1 either way.
struct TextShine {
    std::optional<float> face;
    std::optional<float> outline;
};
