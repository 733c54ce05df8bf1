/*
 * Keeps a collider's settings and answers geometric questions about it. Being enabled means having
 * an m_solver: setters store the value and then tell the solver, if there is one, what has
 * changed. Queries take their shape from WorldShape, which reads the solver's or, while disabled,
 * builds one from the transform. MakeShape of the derived class gives the outline, and ShapeIn
 * refuses results the solver cannot take.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverCollider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

DESCRIBE(Collider) {
    FIELDS(m_offset, m_trigger, m_material);
}

namespace {

// Resting shapes keep a small gap, and one that was set down by hand a larger one.
constexpr float TouchDistance = 4 * Physics::ContactOffset;
// Anything thinner is more than the solver can handle.
constexpr float LeastThickness = 0.002f;

bool IsSound(const Convex& piece) {
    return piece.IsFinite() && IsWithinLimit(piece.Min()) && IsWithinLimit(piece.Max()) &&
           (piece.count > 2 || piece.radius >= LeastThickness);
}

} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    m_solver = std::make_unique<SolverCollider>(PhysicsWorld::Get(), this);
}

void Collider::OnDisable() {
    m_solver.reset();
    if (!Engine::IsQuitting()) {
        PhysicsWorld::Get().Touches().EndTouchesOf(*this);
    }
}

void Collider::OnTransformChanged() {
    if (m_solver) {
        m_solver->OnTransformChanged();
    }
}

void Collider::OnParentChanged() {
    OnTransformChanged();
}

void Collider::OnLayerChanged() {
    if (m_solver) {
        m_solver->Refilter();
    }
}

void Collider::Changed() {
    if (m_solver) {
        m_solver->MarkStale(SolverCollider::Settings);
    }
}

Ref<PhysicsBody> Collider::AttachedBody() const {
    return GetComponentInParent<PhysicsBody>(Inactive::Include);
}

void Collider::SetTrigger(bool trigger) {
    // `exchange` returns the old value, so setting the same one again marks nothing stale.
    if (std::exchange(m_trigger, trigger) != trigger) {
        Changed();
    }
}

void Collider::SetOffset(Vector2 offset) {
    m_offset = offset;
    Changed();
}

PhysicsMaterial Collider::GetMaterial() const {
    const Ref<PhysicsBody> body = AttachedBody();
    return m_material.value_or(body ? body->GetMaterial() : PhysicsMaterial());
}

void Collider::SetMaterial(std::optional<PhysicsMaterial> material) {
    m_material = material;
    if (m_solver) {
        m_solver->UpdateMaterial();
    }
}

Shape Collider::ShapeIn(const Matrix& localToTarget) const {
    // The offset is applied first, in local space, so the transform scales and turns it: (1, 0)
    // under a scale of 2 lies 2 units away.
    Shape shape = MakeShape(localToTarget * Matrix::Translation(Vector3(m_offset, 0)));
    // One unsound piece empties the whole shape, rather than leaving a part of it.
    return !shape.IsEmpty() && std::ranges::all_of(shape.pieces, IsSound) ? shape : Shape();
}

// `storage` is filled only while disabled; the result may refer to it, so it must live as long as
// the result is used.
const Shape& Collider::WorldShape(Shape& storage) const {
    if (m_solver) {
        PhysicsWorld::UpToDate();
        m_solver->PlaceIfStale();
        return m_solver->WorldShape();
    }
    return storage = ShapeIn(GetTransform()->LocalToWorld());
}

Rect Collider::Bounds() const {
    Shape storage;
    const Shape& shape = WorldShape(storage);
    return shape.IsEmpty() ? Rect::FromCenter(GetTransform()->Position2D(), {0, 0}) : shape.Bounds();
}

Vector2 Collider::ClosestPoint(Vector2 point) const {
    return Contains(point) ? point : ClosestPointOnEdge(point);
}

Vector2 Collider::ClosestPointOnEdge(Vector2 point) const {
    Shape storage;
    const Shape& shape = WorldShape(storage);
    return shape.IsEmpty() ? GetTransform()->Position2D() : shape.GapTo(point).point;
}

float Collider::SignedDistance(Vector2 point) const {
    Shape storage;
    return WorldShape(storage).GapTo(point).distance;
}

float Collider::SignedDistance(const Collider& other) const {
    // Two storages, as two disabled colliders would otherwise overwrite each other's shape.
    Shape ownStorage;
    Shape otherStorage;
    return WorldShape(ownStorage).GapTo(other.WorldShape(otherStorage)).distance;
}

bool Collider::IsTouching(const Collider& other) const {
    const PhysicsWorld& world = PhysicsWorld::UpToDate();
    if (!m_solver || !other.m_solver) {
        return false;
    }
    m_solver->PlaceIfStale();
    other.m_solver->PlaceIfStale();
    // Colliders of one body never count as touching. The flags and filters come first, and the
    // shapes are compared only if those pass.
    return m_solver->IsLive() && other.m_solver->IsLive() && m_solver->Body() != other.m_solver->Body() &&
           world.MayTouch(*m_solver, *other.m_solver) &&
           m_solver->WorldShape().Touches(other.m_solver->WorldShape(), TouchDistance);
}

bool Collider::IsTouchingLayers(LayerMask layers) const {
    // Widened by the distance that IsTouching allows, or the search could miss neighbours across a
    // small gap.
    const Rect reach = Bounds().Expanded(Vector2(TouchDistance));
    return std::ranges::any_of(Physics::OverlapArea(reach.Min(), reach.Max(), layers),
                               [this](const Ref<Collider>& other) { return IsTouching(*other); });
}

std::vector<Collision> Collider::Contacts() const {
    PhysicsWorld::Get().UpdateBodies();
    return m_solver ? TouchTracker::ContactsOf(*m_solver->Body(), this) : std::vector<Collision>();
}

void Collider::IgnoreCollision(Ref<Collider> other, bool ignore) {
    if (!other || Ignores(*other) == ignore) {
        return;
    }
    // Both lists are kept alike, so that either collider can answer Ignores.
    for (const auto& [one, partner] : {std::pair(this, other.Get()), std::pair(other.Get(), this)}) {
        // Removing the partner before adding it avoids duplicates, and references that have become
        // empty are swept out too.
        std::erase_if(one->m_ignored, [gone = partner](const Ref<Collider>& known) { return !known || known == gone; });
        if (ignore) {
            one->m_ignored.push_back(partner);
        }
        if (one->m_solver) {
            one->m_solver->Refilter();
        }
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(m_ignored, [&other](const Ref<Collider>& known) { return known.Get() == &other; });
}
