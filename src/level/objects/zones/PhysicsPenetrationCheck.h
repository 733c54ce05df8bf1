#pragma once

#include "engine/base/OrderedSet.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <vector>

class CameraController;
class GameManager;
class LevelObject;
class PolygonCollider;
struct Rect;

// On a piece of ground: pushes movable objects that have ended up inside it toward the middle of the view. A point is
// inside when an odd number of the outline's edges pass above it; the edges are kept in columns one unit wide.
class PhysicsPenetrationCheck : public Behaviour {
    DESCRIBED(PhysicsPenetrationCheck, Behaviour)

public:
    void OnLevelReady();
    // Fills in the distinct points at which the outline passes above the position, and counts them.
    int GetLineSegmentProjectionPoints(Vector2 position, OrderedSet<Vector2>& projectionPoints) const;
    // `a` must be the left end.
    static bool GetLineSegmentPointProjection(Vector2 a, Vector2 b, Vector2 point, Vector2& projection);

private:
    struct Edge {
        Vector2 Start;
        Vector2 End;
    };

    void OnAwake() override;
    void OnFrame() override;
    void CheckPhysicsPenetration(LevelObject& levelObject, const Rect& bounds);
    bool IsInside(Vector2 position) { return GetLineSegmentProjectionPoints(position, m_contactPoint) % 2 == 1; }
    Vector2 ViewCenter() const;
    void Recenter();

    Inject<GameManager> m_gameManager;
    InjectOptional<CameraController> m_cameraController;
    Ref<PolygonCollider> m_polygonCollider2D;
    std::map<int, std::vector<Edge>> m_edges;
    // The outline in world space, as it stood when the scenery was in place.
    std::vector<Vector2> m_polygonPoints;
    Vector2 m_centerWorldSpace{0};
    OrderedSet<Vector2> m_contactPoint;
    // Those last found inside, until they are told that they are out.
    std::vector<Ref<LevelObject>> m_inside;
    bool m_ready = false;
};
