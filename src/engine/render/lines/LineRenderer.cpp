/*
 * Resizes a line's points and gives them to the ribbon code in world space, transforming a copy if
 * the line is local.
 */
#include "engine/render/lines/LineRenderer.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(LineRenderer) {
    FIELDS(m_points, m_local, m_closed);
}

void LineRenderer::SetPointCount(int count) {
    // Added points start at the origin, and a negative count empties the line.
    m_points.resize(std::max(count, 0), Vector2(0));
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> points = m_points;
    if (m_local) {
        const Matrix toWorld = LocalToWorld();
        for (Vector2& point : points)
            point = toWorld.TransformPoint(point);
    }
    return points;
}
