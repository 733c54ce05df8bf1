#pragma once

#include "engine/async/Ease.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class SceneObject;
class Transform;

// A curved path through its children. They come in fours, one cubic segment each: the start, the control by the end,
// the control by the start, and the end. Children beyond the last whole four are ignored.
class BezierPathPoints : public Behaviour {
    DESCRIBED(BezierPathPoints, Behaviour)

public:
    // In the world, each segment in the usual order: start, its control, the end's control, end.
    std::vector<Vector3> GetBezierPath() const;
    // Its direct children, in order.
    std::vector<Transform*> PathPoints() const;
    // Its own position when it has no segment.
    Vector3 LastPoint() const;
    Routine AnimateTrailMove(Ref<SceneObject> trail) const;

private:
    float m_duration = 0;
    EaseType m_easeType{};
};
