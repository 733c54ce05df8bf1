#include "engine/physics/geometry/PointsLeft.h"

namespace {

bool HasPlace(Vector2 point) {
    return !std::isnan(point.x) && !std::isnan(point.y);
}

} // namespace

PointsLeft::PointsLeft(std::span<const Vector2> points) : m_points(points) {
    // A point with no place never lies within a corner, so it is never looked for there.
    for (uint32_t index = 0; index < points.size(); ++index) {
        if (HasPlace(points[index])) m_byX.push_back({points[index], index});
    }
    std::ranges::sort(m_byX, &Left::Before);
}

// A point forgotten stays in the list, passed over, until those forgotten are half of it. Erasing each where it stood
// moved all the points after it, which took a fuzzed level's ground of thousands of points longer than cutting it.
void PointsLeft::Forget(uint32_t index) {
    m_isLeft[index] = false;
    if (HasPlace(m_points[index]) && ++m_forgotten * 2 > m_byX.size()) {
        std::erase_if(m_byX, [this](const Left& entry) { return !m_isLeft[entry.index]; });
        m_forgotten = 0;
    }
}
