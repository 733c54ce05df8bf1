/*
 * Turns a collider component into solver fixtures or, for a trigger, into an entry in the world's
 * tree. MarkStale notes a change; UpdateFixtures then finds the body and rebuilds the shape in
 * that body's frame, and UpdatePlace later carries the shape into the world. The stages must run
 * in that order, since the second relies on the body that the first attached. A collider without a
 * PhysicsBody gets a SolverBody of its own, so both cases share the same path.
 */
#include "engine/physics/internal/SolverCollider.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

namespace {

// Smaller differences count as rounding, so the fixtures and their contacts survive them.
constexpr float PlacementNoise = 5e-4f;
// The solver rests polygons this far from each one's edge. Boxes give it up, so that stacks stand as they are built.
constexpr float Skin = b2_polygonRadius - b2_linearSlop / 2;

// Not-a-number differs from nothing, so a collider keeps its last sound shape.
bool Differs(const Matrix& a, const Matrix& b) {
    const auto differs = [&](int column) {
        return glm::distance(Vector2(a.columns[column]), Vector2(b.columns[column])) > PlacementNoise;
    };
    return differs(0) || differs(1) || differs(3);
}

// Filled in by hand: the solver's own hull routine aborts on slivers that are sound as they are.
b2PolygonShape ToPolygon(const Convex& piece) {
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        const Vector2 along = glm::normalize(piece.points[(i + 1) % piece.count] - piece.points[i]);
        polygon.m_vertices[i] = ToSolver(piece.points[i]);
        // Points outwards only if the corners run counter-clockwise: a bottom edge along (1, 0)
        // gets (0, -1). Neighbouring corners must differ, or there is no direction to normalize.
        polygon.m_normals[i] = {along.y, -along.x};
        polygon.m_centroid += ToSolver(piece.points[i] / static_cast<float>(piece.count));
    }
    return polygon;
}

Convex WithoutSkin(const Convex& box) {
    Convex inner = box;
    for (int i = 0; i < box.count; ++i) {
        // Each corner moves in along both of its sides, by at most a tenth of each. With a Skin of
        // 0.0075, a side of 1 shrinks to 0.985, and one of 0.05 to 0.04. Reading from box keeps
        // corners already moved from skewing the rest.
        for (const int neighbour : {i + 1, i + box.count - 1}) {
            const Vector2 side = box.points[neighbour % box.count] - box.points[i];
            inner.points[i] += side * std::min(Skin / glm::length(side), 0.1f);
        }
    }
    return inner;
}

} // namespace

SolverCollider::SolverCollider(PhysicsWorld& world, Ref<Collider> owner)
    : m_world(world), m_owner(std::move(owner)), m_id(m_owner->InstanceId()) {
    m_world.colliders.push_back(this);
    MarkStale(Settings);
}

SolverCollider::~SolverCollider() {
    Detach();
    std::erase(m_world.colliders, this);
    std::erase(m_world.triggers, this);
    std::erase(m_world.staleFixtures, this);
}

// Valid only for fixtures made by AddFixtures, which stores the pointer read here.
SolverCollider& SolverCollider::Of(const b2Fixture& fixture) {
    return *reinterpret_cast<SolverCollider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

SolverCollider* SolverCollider::Of(const Collider& collider) {
    return collider.m_solver.get();
}

void SolverCollider::MarkStale(Staleness staleness) {
    // Queued only on crossing from Place or below, so a second mark before the update adds no
    // second entry. Place itself needs no queue, as PlaceIfStale notices it.
    if (m_staleness <= Place && staleness > Place) {
        m_world.staleFixtures.push_back(this);
    }
    m_staleness = std::max(m_staleness, staleness);
}

void SolverCollider::OnTransformChanged() {
    // A collider carried along by its own body keeps its placement in that body, so its fixtures
    // stay right.
    if (!m_body || m_body != m_world.BodyBeingShown()) {
        MarkStale(Placement);
    }
}

void SolverCollider::UpdateFixtures() {
    Attach();
    m_body->PullPose();
    const Matrix placement = PlacementInBody();
    // Attach raises the staleness to Settings when the body changes, so a new body never passes as
    // unchanged.
    const bool unchanged = m_staleness < Settings && !Differs(placement, m_placement);
    m_staleness = Place;
    if (unchanged) {
        return;
    }
    DropFixtures();
    // A stored not-a-number would make every later comparison find no difference, and the collider
    // would never recover. A zero scale lets the next sound placement differ.
    m_placement = Planar::IsFinite(placement.TransformPoint(Vector2(1))) ? placement : Matrix::Scaling({0, 0, 0});
    m_bodyShape = m_owner->ShapeIn(placement);
    m_layer = m_world.LayerIndex(m_owner->GetSceneObject()->Layer());
    const bool trigger = m_owner->IsTrigger();
    if (std::exchange(m_trigger, trigger) != trigger) {
        m_world.triggersStale = true;
    }
    const bool isBox = m_owner.As<BoxCollider>();
    for (size_t i = 0; i < m_bodyShape.pieces.size() && !m_trigger; ++i) {
        AddFixtures(isBox ? WithoutSkin(m_bodyShape.pieces[i]) : m_bodyShape.pieces[i]);
    }
    UpdateMaterial();
    m_body->Raw().SetAwake(true);
}

void SolverCollider::Attach() {
    const Ref<PhysicsBody> body = m_owner->AttachedBody();
    if (m_body && (body ? m_body == &body->SolverAsItIs() : m_ownBody != nullptr)) {
        return;
    }
    Detach();
    if (!body) {
        m_ownBody = std::make_unique<SolverBody>(m_world, m_owner->GetTransform(), nullptr);
    }
    m_body = body ? &body->SolverAsItIs() : m_ownBody.get();
    m_body->colliders.push_back(this);
    // Set directly, not through MarkStale: UpdateFixtures is already at work on this collider and
    // needs no entry in the queue.
    m_staleness = Settings;
}

void SolverCollider::Detach() {
    LeaveTree();
    m_live = false;
    if (m_body) {
        DropFixtures();
        // Must precede the reset of m_ownBody, whose destructor detaches every collider still on
        // its list.
        std::erase(m_body->colliders, this);
        m_body = nullptr;
        m_ownBody.reset();
    }
}

// The body's frame has a place and an angle but no scale, so all of the scale ends up in the shape.
Matrix SolverCollider::PlacementInBody() const {
    const Transform& frame = *m_body->GetTransform();
    Matrix placement = m_owner->GetTransform()->LocalToWorld();
    // The offset is taken in world axes and turned afterwards. For a body at (5, 0) turned by 90
    // degrees, a collider at (5, 2) is first at (0, 2), then at (2, 0).
    placement.columns[3] -= Vector4(frame.Position(), 0);
    return Matrix::Rotation({0, 0, -frame.Rotation()}) * placement;
}

void SolverCollider::AddFixtures(const Convex& piece) {
    const auto add = [this](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        m_fixtures.push_back(m_body->Raw().CreateFixture(&definition));
    };
    if (piece.count > 2) {
        return add(ToPolygon(piece));
    }
    for (int end = 0; end < piece.count; ++end) {
        b2CircleShape circle;
        circle.m_p = ToSolver(piece.points[end]);
        circle.m_radius = piece.radius;
        add(circle);
    }
    const Vector2 along = piece.points[1] - piece.points[0];
    if (piece.count == 2 && glm::length(along) > 2 * Skin) {
        // The middle of a capsule is thinner than its round ends, to make up for the skin that the
        // solver adds to polygons. A radius of 0.5 gives a height of 0.985; for tiny radii at
        // least half the thickness remains.
        const Vector2 size(glm::length(along), 2 * std::max(piece.radius - Skin, piece.radius / 2));
        add(ToPolygon(Convex::Box({0, 0}, size).Placed(piece.points[0] + along / 2.0f, glm::normalize(along))));
    }
}

void SolverCollider::DropFixtures() {
    // Stands before the early return, so that a collider about to get its first fixtures has the
    // mass worked out too.
    m_body->MarkMassStale();
    if (m_fixtures.empty()) {
        return;
    }
    b2Body& body = m_body->Raw();
    m_body->WakeWithNeighbours();
    // Losing a fixture moves the centre of mass, and the solver would change the velocity to match.
    const b2Vec2 velocity = body.GetLinearVelocity();
    for (b2Fixture* fixture : m_fixtures) {
        body.DestroyFixture(fixture);
    }
    m_fixtures.clear();
    body.SetLinearVelocity(velocity);
}

void SolverCollider::UpdateMaterial() {
    if (m_fixtures.empty()) {
        return;
    }
    const PhysicsMaterial material = m_owner->GetMaterial();
    for (b2Fixture* fixture : m_fixtures) {
        fixture->SetFriction(std::max(0.0f, material.friction));
        fixture->SetRestitution(std::max(0.0f, material.bounciness));
    }
    // A contact keeps the friction and bounciness mixed when it began, so those that already exist
    // must mix them again.
    for (b2ContactEdge* edge = m_body->Raw().GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void SolverCollider::Refilter() {
    m_layer = m_world.LayerIndex(m_owner->GetSceneObject()->Layer());
    for (b2Fixture* fixture : m_fixtures) {
        fixture->Refilter();
    }
    if (!m_fixtures.empty()) {
        m_body->Raw().SetAwake(true);
    }
}

void SolverCollider::PlaceIfStale() {
    if (m_staleness != Fresh || m_placedAt != m_body->Moves()) {
        UpdatePlace();
    }
}

void SolverCollider::UpdatePlace() {
    // Clears whatever mark was there. A pending Settings would be lost, and UpdateFixtures could
    // then take the collider for unchanged.
    m_staleness = Fresh;
    m_placedAt = m_body->Moves();
    const b2Transform& frame = m_body->Raw().GetTransform();
    m_bodyShape.Place(FromSolver(frame.p), {frame.q.c, frame.q.s}, m_worldShape);
    m_live = !m_worldShape.IsEmpty() && m_body->Raw().IsEnabled();
    if (!m_live) {
        return LeaveTree();
    }
    m_bounds = m_worldShape.Bounds();
    // A collider that has stopped being a trigger may still have its entry in the tree.
    if (!m_trigger) {
        return LeaveTree();
    }
    if (m_proxy >= 0) {
        // The tree stretches the stored bounds along the last travel, so a trigger that keeps
        // going the same way needs fewer reinsertions.
        m_world.Tree().MoveProxy(m_proxy, ToSolver(m_bounds), ToSolver(m_body->Travel()));
    } else {
        m_proxy = m_world.Tree().CreateProxy(ToSolver(m_bounds), this);
    }
}

void SolverCollider::LeaveTree() {
    if (m_proxy >= 0) {
        // The -1 left behind makes a repeated call harmless and has UpdatePlace create a new
        // entry.
        m_world.Tree().DestroyProxy(std::exchange(m_proxy, -1));
    }
}
