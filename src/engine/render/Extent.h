#pragma once

#include "engine/base/Matrix.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

#include <array>
#include <cmath>
#include <limits>

// Lower left, upper left, upper right, lower right: the order of every quad.
inline std::array<Vector2, 4> CornersOf(const Rect& rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {Vector2(rect.x, rect.y), Vector2(rect.x, top), Vector2(right, top), Vector2(right, rect.y)};
}

// Whether a transform takes upright rectangles to upright rectangles, as one that scales, mirrors or turns by quarters
// does, within what a turn's rounding leaves.
inline bool KeepsUpright(const Matrix& transform) {
    constexpr float Tolerance = 1e-4f;
    const Vector2 across(transform.columns[0]), up(transform.columns[1]);
    const float size = std::abs(across.x) + std::abs(across.y) + std::abs(up.x) + std::abs(up.y);
    return std::abs(across.y) + std::abs(up.x) <= Tolerance * size ||
           std::abs(across.x) + std::abs(up.y) <= Tolerance * size;
}

// Gathers the smallest upright rectangle around the points that it is given.
class Extent {
public:
    // The extent of a rectangle once it is transformed.
    static Rect Of(const Rect& rect, const Matrix& transform) {
        // The sums of Matrix::TransformPoint in the plane, with each corner's parts worked out once.
        const Vector2 across(transform.columns[0]), up(transform.columns[1]), offset(transform.columns[3]);
        const Vector2 lefts = across * rect.x, rights = across * (rect.x + rect.width);
        const Vector2 bottoms = up * rect.y, tops = up * (rect.y + rect.height);
        Extent extent;
        for (Vector2 side : {lefts, rights}) {
            extent.Add(side + bottoms + offset);
            extent.Add(side + tops + offset);
        }
        return extent.ToRect();
    }

    void Add(Vector2 point, float radius = 0) {
        m_min = glm::min(m_min, point - radius);
        m_max = glm::max(m_max, point + radius);
    }

    Rect ToRect() const {
        return m_min.x > m_max.x ? Rect() : Rect(m_min.x, m_min.y, m_max.x - m_min.x, m_max.y - m_min.y);
    }

private:
    Vector2 m_min{std::numeric_limits<float>::max()};
    Vector2 m_max{std::numeric_limits<float>::lowest()};
};
