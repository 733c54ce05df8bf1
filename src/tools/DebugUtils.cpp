/*
 * Draws a circle as sixteen straight debug lines. Index 0 lies straight along y, since sine feeds
 * x, and index 16 comes back to it, closing the ring.
 */
#include "tools/DebugUtils.h"

#include <cmath>
#include <numbers>

#include "engine/render/DebugDraw.h"

void DebugUtils::DrawCircle(Vector2 center, float radius, Color color, float debugTime) {
    constexpr int Segments = 16;
    const auto corner = [&](int index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / Segments;
        return center + radius * Vector2(std::sin(angle), std::cos(angle));
    };
    for (int i = 1; i <= Segments; ++i) {
        DebugDraw::Line(corner(i - 1), corner(i), color, debugTime);
    }
}
