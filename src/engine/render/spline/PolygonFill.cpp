#include "engine/render/spline/PolygonFill.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <numeric>

namespace PolygonFill {
namespace {

// Cuts ears off an outline until nothing is left.
class EarCutter {
public:
    explicit EarCutter(std::span<const Vector2> outline)
        : m_points(outline), m_winding(IsClockwise(outline) ? -1.f : 1.f), m_left(outline.size()) {
        std::iota(m_left.begin(), m_left.end(), 0u);
    }

    std::vector<uint32_t> Run() {
        std::vector<uint32_t> triangles;
        size_t at = 0;
        size_t misses = 0;
        while (m_left.size() >= 3) {
            const size_t count = m_left.size();
            at %= count;
            const uint32_t a = m_left[(at + count - 1) % count];
            const uint32_t b = m_left[at];
            const uint32_t c = m_left[(at + 1) % count];
            // An outline that crosses itself runs out of ears: then any outward corner will do, and at last any.
            const bool isOutward = Turn(m_points[a], m_points[b], m_points[c]) > 0;
            if (misses > 2 * count || (isOutward && (misses > count || IsEmpty(a, b, c)))) {
                triangles.insert(triangles.end(), {a, b, c});
                m_left.erase(m_left.begin() + at);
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

    bool IsEmpty(uint32_t first, uint32_t second, uint32_t third) const {
        const Vector2 a = m_points[first], b = m_points[second], c = m_points[third];
        return std::none_of(m_left.begin(), m_left.end(), [&](uint32_t index) {
            const Vector2 p = m_points[index];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        });
    }

    std::span<const Vector2> m_points;
    float m_winding;
    std::vector<uint32_t> m_left;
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
