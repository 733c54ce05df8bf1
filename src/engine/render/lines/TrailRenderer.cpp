/*
 * Keeps timed marks of where the object was and supplies them as the band's points. Each late
 * frame drops expired marks from the back, then adds one in front if the object has moved far
 * enough.
 */
#include "engine/render/lines/TrailRenderer.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(TrailRenderer) {
    FIELDS(m_duration, m_minDistance, m_emitting);
    METHODS(Clear, SetEmitting);
}

void TrailRenderer::OnLateFrame() {
    while (!m_marks.empty() && m_marks.back().time < Time::Now() - m_duration)
        m_marks.pop_back();
    const Vector2 position(LocalToWorld().Position());
    const bool hasMoved = m_marks.empty() || Math::Distance(m_marks.front().position, position) >= m_minDistance;
    if (m_emitting && hasMoved) m_marks.push_front({position, Time::Now()});
}

std::vector<Vector2> TrailRenderer::WorldPoints() const {
    std::vector<Vector2> points;
    // The object's present place leads, so the band reaches it between marks.
    if (m_emitting && !m_marks.empty()) points.emplace_back(LocalToWorld().Position());
    for (const Mark& mark : m_marks)
        points.push_back(mark.position);
    return points;
}
