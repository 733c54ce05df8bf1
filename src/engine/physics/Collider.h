#pragma once

#include "engine/base/Rect.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

class SolverCollider;
struct Matrix;
struct Shape;

// A solid or trigger area on its object's layer. It belongs to the nearest PhysicsBody on or above its object, and is
// static when there is none. Its shape follows the transform, scale included; scaled to nothing, it touches nothing.
// The geometric answers are valid at any time, without a step and also while it is disabled.
class Collider : public Component {
    DESCRIBED(Collider, Component)

public:
    ~Collider() override;

    // Empty when there is none.
    Ref<PhysicsBody> AttachedBody() const;
    bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    // Its own, or else its body's.
    PhysicsMaterial GetMaterial() const;
    void SetMaterial(std::optional<PhysicsMaterial> material);

    // Tight, in the world.
    Rect Bounds() const;
    bool Contains(Vector2 point) const { return SignedDistance(point) <= 0; }
    // A point inside is returned unchanged.
    Vector2 ClosestPoint(Vector2 point) const;
    Vector2 ClosestPointOnEdge(Vector2 point) const;
    // Negative inside, or when the two overlap.
    float SignedDistance(Vector2 point) const;
    float SignedDistance(const Collider& other) const;

    // By distance, so they also answer for a kinematic body on static ground.
    bool IsTouching(const Collider& other) const;
    bool IsTouchingLayers(LayerMask layers) const;
    // Its solid touches as of the last step, asleep too.
    std::vector<Collision> Contacts() const;

    // For both of them, until it is taken back; disabling either does not forget it.
    void IgnoreCollision(Ref<Collider> other, bool ignore = true);
    bool Ignores(const Collider& other) const;

protected:
    Collider();

    // For setters.
    void Changed();

private:
    friend class SolverCollider;
    friend class Physics;
    friend class PhysicsBody;

    // The shape, given where its centre and axes lie.
    virtual Shape MakeShape(const Matrix& placement) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnAwake() override { WatchTransform(true); }
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    Shape ShapeIn(const Matrix& localToTarget) const;
    const Shape& WorldShape(Shape& storage) const;

    Vector2 m_offset{0};
    bool m_trigger = false;
    std::optional<PhysicsMaterial> m_material;
    std::vector<Ref<Collider>> m_ignored;
    // While it is enabled.
    std::unique_ptr<SolverCollider> m_solver;
};
