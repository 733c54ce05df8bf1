#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <memory>

class SolverBody;
class b2Body;

enum class BodyType { Dynamic, Kinematic, Static };
ENUM_NAMES(BodyType, Dynamic, Kinematic, Static)

// Makes its object move under physics, with the colliders on it and below it. Each step writes the body's place to
// the transform, and writing the transform teleports the body. Angles are degrees. Values that are not finite are
// ignored.
class PhysicsBody : public Component {
    DESCRIBED(PhysicsBody, Component)

public:
    PhysicsBody();
    ~PhysicsBody() override;

    BodyType Type() const { return m_type; }
    void SetType(BodyType type);
    // Switched off, it and its colliders take no part in steps or queries, and it follows its parent. It keeps its
    // joints and its velocity.
    bool IsSimulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    // Held in place and angle, whatever hits or pulls it, while it still counts as dynamic.
    bool IsFrozen() const { return m_frozen; }
    void SetFrozen(bool frozen);
    bool HasFixedRotation() const { return m_fixedRotation; }
    void SetFixedRotation(bool fixed);
    // Never passes through moving bodies, however fast. Static ones and triggers need no such flag.
    bool IsContinuous() const { return m_continuous; }
    void SetContinuous(bool continuous);
    // Between steps its transform glides, one step behind, so that what the camera follows does not judder.
    bool IsInterpolated() const { return m_interpolate; }
    void SetInterpolated(bool interpolate);

    // A stored value, whatever the type and the colliders.
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    // For those of its colliders that have none of their own. It reaches touches under way.
    const PhysicsMaterial& GetMaterial() const { return m_material; }
    void SetMaterial(const PhysicsMaterial& material);

    Vector2 Position() const;
    void SetPosition(Vector2 position);
    // From 0 to 360.
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 CenterOfMass() const;
    // It travels there during the next step, free of gravity and drag, and then has its own velocity again.
    void MovePosition(Vector2 target);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Forces add up until the next step; impulses act at once. Points are in the world.
    void AddForce(Vector2 force);
    void AddForce(Vector2 force, Vector2 point);
    void AddTorque(float torque);
    void AddImpulse(Vector2 impulse);
    void AddImpulse(Vector2 impulse, Vector2 point);
    void AddAngularImpulse(float impulse);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // The solid touches of all its colliders as of the last step, asleep too.
    std::vector<Collision> Contacts() const;

private:
    friend class SolverCollider;
    friend class SolverJoint;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    // Made on first use, and up to date with every change so far.
    SolverBody& Solver() const;
    SolverBody& SolverAsItIs() const;
    void LeaveWorld() const;
    template <class T>
    void Change(T& setting, T value);

    BodyType m_type = BodyType::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    PhysicsMaterial m_material;
    bool m_simulated = true;
    bool m_frozen = false;
    bool m_fixedRotation = false;
    bool m_continuous = false;
    bool m_interpolate = false;
    mutable std::unique_ptr<SolverBody> m_solver;
    // The solver's own body while there is one, so that reading a velocity need not pass through m_solver.
    mutable b2Body* m_solved = nullptr;
};
