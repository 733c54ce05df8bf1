#pragma once

#include "engine/base/Vector.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// The points of an outline that are left while its corners are cut off one by one, for telling whether a corner holds
// none of them. Only the points within the corner's bounds can lie within it, and those are found by their x among
// the points left in order of it: looking at every point left for every corner made a fuzzed ground of thousands of
// points that runs back and forth over itself take longer to shape than the rest of its level. A corner is looked at
// again and again while others are cut, and a point that lay within it, while it is left, still does: on such an
// outline, most looks end there.
class PointsLeft {
public:
    explicit PointsLeft(std::span<const Vector2> points);

    bool IsLeft(uint32_t index) const { return m_isLeft[index]; }
    void Forget(uint32_t index);

    // Whether no point left but the corner's own lies within the corner from `first` over `second` to `third`, as
    // `isWithin(a, b, c, point)` tells. It is asked only of the points within the corner's bounds, widened by a little
    // more than the rounding of the turns, so that a point on a side still counts as within.
    template <class IsWithin>
    bool IsEmpty(uint32_t first, uint32_t second, uint32_t third, IsWithin isWithin) {
        Blocked& blocked = m_blocked[second];
        if (blocked.first == first && blocked.third == third && m_isLeft[blocked.by]) return false;
        const Vector2 a = m_points[first], b = m_points[second], c = m_points[third];
        const Vector2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        const Vector2 margin = (high - low + glm::abs(low) + glm::abs(high)) * 1e-5f;
        Vector2 from = low - margin, to = high + margin;
        // A corner out of all bounds is looked for everywhere.
        if (!std::isfinite(from.x + from.y + to.x + to.y)) {
            from = Vector2(-std::numeric_limits<float>::infinity());
            to = Vector2(std::numeric_limits<float>::infinity());
        }
        auto left = std::ranges::lower_bound(m_byX, from.x, {}, [](const Left& entry) { return entry.point.x; });
        for (; left != m_byX.end() && left->point.x <= to.x; ++left) {
            const Vector2 p = left->point;
            if (p.y < from.y || p.y > to.y || !m_isLeft[left->index]) continue;
            if (p != a && p != b && p != c && isWithin(a, b, c, p)) {
                blocked = {first, third, left->index};
                return false;
            }
        }
        return true;
    }

private:
    struct Left {
        Vector2 point;
        uint32_t index;

        static bool Before(const Left& first, const Left& second) {
            return first.point.x < second.point.x || (first.point.x == second.point.x && first.index < second.index);
        }
    };

    // What lay within a corner when it was last looked at: none, until it has been.
    struct Blocked {
        uint32_t first = UINT32_MAX;
        uint32_t third = UINT32_MAX;
        uint32_t by = 0;
    };

    std::span<const Vector2> m_points;
    // By point: whether it is left, and what lay within its corner.
    std::vector<char> m_isLeft = std::vector<char>(m_points.size(), true);
    std::vector<Blocked> m_blocked = std::vector<Blocked>(m_points.size());
    // The points that have a place, by their x: those left, and those forgotten since the list was last swept.
    std::vector<Left> m_byX;
    size_t m_forgotten = 0;
};
