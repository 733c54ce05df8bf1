/*
 * Reads a transform's children as cubic Bezier segments and moves an object along them.
 * GetBezierPath reorders the positions that PathPoints supplies, and LastPoint and
 * AnimateTrailMove both use its result, so they agree on where the path ends. Nothing is cached,
 * so moved children count from the next call.
 */
#include "meta/map/episode/BezierPathPoints.h"

#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(BezierPathPoints) {
    FIELDS(m_duration, m_easeType);
}

std::vector<Transform*> BezierPathPoints::PathPoints() const {
    std::vector<Transform*> children;
    for (int index = 0; index < GetTransform()->ChildCount(); ++index) {
        children.push_back(GetTransform()->Child(index));
    }
    return children;
}

std::vector<Vector3> BezierPathPoints::GetBezierPath() const {
    const std::vector<Transform*> children = PathPoints();
    std::vector<Vector3> points;
    for (std::size_t first = 0; first + 4 <= children.size(); first += 4) {
        // The middle two swap places: children 0 1 2 3 give points 0 2 1 3, and six children give
        // just four points.
        for (const std::size_t offset : {0, 2, 1, 3}) {
            points.push_back(children[first + offset]->Position());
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
