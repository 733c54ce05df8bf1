/*
 * Tests each frame whether objects of the current checkpoint lie inside this ground's outline and
 * nudges those that do toward a stored centre point. OnLevelReady sorts the outline's edges into
 * columns, and until it has run OnFrame does nothing. IsInside counts the edges above a point by
 * way of GetLineSegmentProjectionPoints and leaves the crossings in m_contactPoint, which Recenter
 * reads straight afterwards. m_inside carries over from frame to frame who was inside, so that
 * leaving can be reported.
 */
#include "level/objects/zones/PhysicsPenetrationCheck.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/base/Math.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/firefly/FireflyMotherComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxRecenterSteps = 10;
// Far beyond where any level's bodies can be: an outline that reaches further, as a spoilt level's may, is sorted into
// columns only within this reach, where it would otherwise ask for billions of them.
constexpr float FarthestColumn = 10'000;

} // namespace

DESCRIBE(PhysicsPenetrationCheck) {
    INJECTS(m_gameManager, m_cameraController);
}

void PhysicsPenetrationCheck::OnAwake() {
    m_polygonCollider2D = GetComponent<PolygonCollider>();
    m_centerWorldSpace = ViewCenter();
    EventManager::Connect(SimpleEvent::LevelDecorationGenerated, this, &PhysicsPenetrationCheck::OnLevelReady);
    EventManager::Connect(SimpleEvent::CameraRollToNextCheckpointDone, this, &PhysicsPenetrationCheck::Recenter);
}

Vector2 PhysicsPenetrationCheck::ViewCenter() const {
    // Without a camera controller this hands back the stored centre, so assigning the result
    // changes nothing.
    return m_cameraController ? m_cameraController->CurrentCamera()->View().Center() : m_centerWorldSpace;
}

void PhysicsPenetrationCheck::OnLevelReady() {
    // Clearing first lets the event arrive again without edges being entered twice.
    m_edges.clear();
    m_polygonPoints.clear();
    for (const Vector2 point : m_polygonCollider2D->Points()) {
        m_polygonPoints.push_back(Vector2(GetTransform()->TransformPoint({point, 0})));
    }
    const size_t count = m_polygonPoints.size();
    for (size_t index = 0; index < count; ++index) {
        // Pairs each point with the one before it, and point 0 with the last, which closes the
        // loop. Adding count first keeps the unsigned index from wrapping below zero.
        Edge edge{m_polygonPoints[index], m_polygonPoints[(index + count - 1) % count]};
        // An upright edge would mean a division by zero in the projection, and an x that is not
        // finite cannot become a column number.
        if (edge.Start.x == edge.End.x || !std::isfinite(edge.Start.x) || !std::isfinite(edge.End.x)) {
            continue;
        }
        if (edge.Start.x > edge.End.x) {
            std::swap(edge.Start, edge.End);
        }
        // An edge from x = 1.5 to 3.2 goes into columns 1, 2 and 3; one that ends exactly at 3
        // stops at column 2. An edge wholly beyond the reach gives an empty range.
        const int first = Math::FloorToInt(std::max(edge.Start.x, -FarthestColumn));
        const int end = Math::CeilToInt(std::min(edge.End.x, FarthestColumn));
        for (int column = first; column < end; ++column) {
            m_edges[column].push_back(edge);
        }
    }
    m_ready = true;
}

int PhysicsPenetrationCheck::GetLineSegmentProjectionPoints(Vector2 position,
                                                            OrderedSet<Vector2>& projectionPoints) const {
    projectionPoints.clear();
    const auto column = m_edges.find(Math::FloorToInt(position.x));
    if (column == m_edges.end()) {
        return 0;
    }
    for (auto edge = column->second.rbegin(); edge != column->second.rend(); ++edge) {
        if (Vector2 projection; GetLineSegmentPointProjection(edge->Start, edge->End, position, projection)) {
            // A corner is reported by both edges that meet there. The set keeps it once; counted
            // twice it would turn odd into even and an inside point into an outside one.
            projectionPoints.Add(projection);
        }
    }
    return static_cast<int>(projectionPoints.size());
}

// For a = (1, 2), b = (3, 4) and point (2, 1) the fraction is 0.5, the projection (2, 3), and the
// result true because 1 < 3. A point lying on the edge itself gives false. The projection is
// written even when the result is false, so use it only after true.
bool PhysicsPenetrationCheck::GetLineSegmentPointProjection(Vector2 a, Vector2 b, Vector2 point, Vector2& projection) {
    projection = Vector2(0);
    if (a.x == b.x || (a.y <= point.y && b.y <= point.y) || point.x < a.x || point.x > b.x) {
        return false;
    }
    // At a corner both edges must give the very same point, which rounding would not.
    projection = point.x == b.x ? b : Math::LerpUnclamped(a, b, (point.x - a.x) / (b.x - a.x));
    return point.y < projection.y;
}

void PhysicsPenetrationCheck::OnFrame() {
    if (!m_ready || !m_gameManager->CurrentCheckpoint()) {
        return;
    }
    std::erase_if(m_inside, [](const Ref<LevelObject>& object) { return !object; });
    const Rect bounds = m_polygonCollider2D->Bounds();
    // The loop runs over a copy, so a change to the checkpoint's list while an object is handled
    // cannot upset the iterators.
    const std::vector<Ref<LevelObject>> objects = m_gameManager->CurrentCheckpoint()->LevelObjects();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (*object) {
            CheckPhysicsPenetration(**object, bounds);
        }
    }
}

void PhysicsPenetrationCheck::CheckPhysicsPenetration(LevelObject& levelObject, const Rect& bounds) {
    static const LayerMask Skipped{"Ground", "NoCollision", "Chain", "Rope", "SmokeCloud"};
    const Vector2 position = levelObject.Position();
    // The iterator stays usable because each path below changes m_inside at most once, after its
    // last look at it.
    const auto wasInside =
        std::ranges::find_if(m_inside, [&](const Ref<LevelObject>& object) { return object.Get() == &levelObject; });
    // Out of it by leaving the outline's box, as out of flat ground always is, it must still hear that it is out.
    if (!bounds.Contains(position) && wasInside != m_inside.end()) {
        m_inside.erase(wasInside);
        if (const auto physics = levelObject.GetLevelComponent<PhysicsComponent>())
            physics->UpdatePenetrationStatus(false);
        return;
    }
    if (!bounds.Contains(position) || Skipped.Contains(levelObject.GetSceneObject()->Layer()) ||
        levelObject.HasLevelComponent<FireflyMotherComponent>()) {
        return;
    }
    const auto physics = levelObject.GetLevelComponent<PhysicsComponent>();
    if (!physics || physics->Body()->Type() == BodyType::Static) {
        return;
    }
    const bool inside = IsInside(position);
    physics->UpdatePenetrationStatus(inside);
    if (inside) {
        if (wasInside == m_inside.end()) m_inside.push_back(&levelObject);
        // Moves one unit a frame, so an object three units deep along that line takes about three
        // frames to come out.
        levelObject.SetPosition(position + Math::Normalized(m_centerWorldSpace - position));
    } else if (wasInside != m_inside.end()) {
        m_inside.erase(wasInside);
    }
}

void PhysicsPenetrationCheck::Recenter() {
    m_centerWorldSpace = ViewCenter();
    // The condition refills m_contactPoint on each round, and an odd count means that it holds at
    // least one point. That point lies straight above the centre, so each step goes one unit down.
    // After ten steps the centre stays where it is, even if still inside.
    for (int step = 0; step < MaxRecenterSteps && IsInside(m_centerWorldSpace); ++step) {
        m_centerWorldSpace += Math::Normalized(m_centerWorldSpace - *m_contactPoint.begin());
    }
}
