#include "engine/render/spline/PolygonFill.h"

#include "engine/base/Math.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace PolygonFill {
namespace {

// Cuts ears off an outline until nothing is left.
class EarCutter {
public:
    explicit EarCutter(std::span<const Vector2> outline)
        : m_points(outline), m_winding(IsClockwise(outline) ? -1.f : 1.f), m_left(outline.size()) {
        std::iota(m_left.begin(), m_left.end(), 0u);
        // A point with no place never lies within a corner, so it is never looked for there.
        for (uint32_t index = 0; index < outline.size(); ++index) {
            if (!std::isnan(outline[index].x) && !std::isnan(outline[index].y)) {
                m_byX.push_back({outline[index], index});
            }
        }
        std::ranges::sort(m_byX, &Left::Before);
        for (size_t at = 0; at < m_left.size(); ++at) {
            m_outwardCount += m_isOutward[at] = IsOutwardAt(at);
        }
    }

    std::vector<uint32_t> Run() {
        std::vector<uint32_t> triangles;
        size_t at = 0;
        size_t misses = 0;
        while (m_left.size() >= 3) {
            const size_t count = m_left.size();
            at %= count;
            // With no corner left that turns outward, none is cut until the misses run past two rounds, so the cut
            // goes straight to the corner where they do.
            if (m_outwardCount == 0 && misses <= 2 * count) {
                at = (at + 2 * count + 1 - misses) % count;
                misses = 2 * count + 1;
            }
            const uint32_t a = m_left[(at + count - 1) % count];
            const uint32_t b = m_left[at];
            const uint32_t c = m_left[(at + 1) % count];
            // An outline that crosses itself runs out of ears: then any outward corner will do, and at last any.
            const bool isOutward = m_isOutward[b];
            if (misses > 2 * count || (isOutward && (misses > count || IsEmpty(a, b, c)))) {
                triangles.insert(triangles.end(), {a, b, c});
                Cut(at);
                misses = 0;
            } else {
                ++misses;
            }
            // Moving on after a cut too avoids a fan of slivers.
            ++at;
        }
        return triangles;
    }

private:
    struct Left {
        Vector2 point;
        uint32_t index;

        static bool Before(const Left& first, const Left& second) {
            return first.point.x < second.point.x || (first.point.x == second.point.x && first.index < second.index);
        }
    };

    float Turn(Vector2 a, Vector2 b, Vector2 c) const { return Math::Cross(b - a, c - b) * m_winding; }

    bool IsOutwardAt(size_t at) const {
        const size_t count = m_left.size();
        return Turn(m_points[m_left[(at + count - 1) % count]], m_points[m_left[at]],
                    m_points[m_left[(at + 1) % count]]) > 0;
    }

    // The corner's point goes, and its neighbours turn anew.
    void Cut(size_t at) {
        const uint32_t cut = m_left[at];
        m_left.erase(m_left.begin() + static_cast<std::ptrdiff_t>(at));
        m_isLeft[cut] = false;
        m_outwardCount -= m_isOutward[cut];
        Forget(cut);
        const size_t count = m_left.size();
        for (const size_t neighbour : {(at + count - 1) % count, at % count}) {
            const uint32_t index = m_left[neighbour];
            const bool isOutward = IsOutwardAt(neighbour);
            if (isOutward != static_cast<bool>(m_isOutward[index])) isOutward ? ++m_outwardCount : --m_outwardCount;
            m_isOutward[index] = isOutward;
        }
    }

    // Only the points within the corner's bounds can lie within it, and those are found by their x among the points
    // left in order of it: a ground's outline of thousands of points is cut in a moment, where looking at every point
    // for every corner took most of the time that building a long level took. The bounds are widened by a little more
    // than the rounding of the turns, so that a point on a side still counts as within. A corner is tried again and
    // again while others are cut, and a point that lay within it, while it is left, still does: on an outline that
    // runs back and forth over the same points, most tries end there.
    bool IsEmpty(uint32_t first, uint32_t second, uint32_t third) {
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
            if (p.y < from.y || p.y > to.y) continue;
            if (p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0) {
                blocked = {first, third, left->index};
                return false;
            }
        }
        return true;
    }

    void Forget(uint32_t index) {
        const Vector2 point = m_points[index];
        if (std::isnan(point.x) || std::isnan(point.y)) return;
        m_byX.erase(std::ranges::lower_bound(m_byX, Left{point, index}, &Left::Before));
    }

    // What lay within a corner when it was last tried: none, until it has been.
    struct Blocked {
        uint32_t first = UINT32_MAX;
        uint32_t third = UINT32_MAX;
        uint32_t by = 0;
    };

    std::span<const Vector2> m_points;
    float m_winding;
    std::vector<uint32_t> m_left;
    // By point: whether it is left, whether its corner turns outward, and what lay within that corner.
    std::vector<char> m_isLeft = std::vector<char>(m_points.size(), true);
    std::vector<char> m_isOutward = std::vector<char>(m_points.size(), false);
    std::vector<Blocked> m_blocked = std::vector<Blocked>(m_points.size());
    size_t m_outwardCount = 0;
    // The points left that have a place, by their x.
    std::vector<Left> m_byX;
};

} // namespace

bool IsClockwise(std::span<const Vector2> outline) {
    double twiceArea = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        twiceArea += Math::Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return twiceArea < 0;
}

std::vector<uint32_t> Triangulate(std::span<const Vector2> outline) {
    return EarCutter(outline).Run();
}

} // namespace PolygonFill
