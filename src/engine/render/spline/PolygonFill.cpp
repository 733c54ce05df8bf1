#include "engine/render/spline/PolygonFill.h"

#include "engine/base/Math.h"
#include "engine/physics/geometry/PointsLeft.h"

#include <algorithm>
#include <numeric>

namespace PolygonFill {
namespace {

// Cuts ears off an outline until nothing is left.
class EarCutter {
public:
    explicit EarCutter(std::span<const Vector2> outline)
        : m_points(outline),
          m_winding(IsClockwise(outline) ? -1.f : 1.f),
          m_left(outline.size()),
          m_pointsLeft(outline) {
        std::iota(m_left.begin(), m_left.end(), 0u);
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
        m_outwardCount -= m_isOutward[cut];
        m_pointsLeft.Forget(cut);
        const size_t count = m_left.size();
        for (const size_t neighbour : {(at + count - 1) % count, at % count}) {
            const uint32_t index = m_left[neighbour];
            const bool isOutward = IsOutwardAt(neighbour);
            if (isOutward != static_cast<bool>(m_isOutward[index])) isOutward ? ++m_outwardCount : --m_outwardCount;
            m_isOutward[index] = isOutward;
        }
    }

    bool IsEmpty(uint32_t first, uint32_t second, uint32_t third) {
        return m_pointsLeft.IsEmpty(first, second, third, [this](Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
            return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        });
    }

    std::span<const Vector2> m_points;
    float m_winding;
    std::vector<uint32_t> m_left;
    // By point: whether its corner turns outward.
    std::vector<char> m_isOutward = std::vector<char>(m_points.size(), false);
    size_t m_outwardCount = 0;
    PointsLeft m_pointsLeft;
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
