#include "meta/map/episode/BezierPathPoints.h"

#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(BezierPathPoints) {
    FIELDS(m_duration, m_easeType);
}

std::vector<Vector3> BezierPathPoints::GetBezierPath() const {
    std::vector<Vector3> points;
    for (int first = 0; first + 4 <= GetTransform()->ChildCount(); first += 4) {
        for (const int offset : {0, 2, 1, 3}) {
            points.push_back(GetTransform()->Child(first + offset)->Position());
        }
    }
    return points;
}

Vector3 BezierPathPoints::LastPoint() const {
    const std::vector<Vector3> points = GetBezierPath();
    return points.empty() ? GetTransform()->Position() : points.back();
}

Routine BezierPathPoints::AnimateTrailMove(Ref<SceneObject> trail) const {
    const std::vector<Vector3> points = GetBezierPath();
    if (points.empty()) co_return;
    trail->GetTransform()->SetPosition(points.front());
    co_await Tween::MoveAlongPath(trail, points, m_duration, true).Ease(m_easeType);
}
