#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <optional>

class b2Joint;
struct b2JointDef;
class Joint;
class PhysicsWorld;
class SolverBody;
class TargetJoint;

// An enabled joint as the world knows it. It takes hold just before a step.
class SolverJoint {
public:
    SolverJoint(PhysicsWorld& world, Ref<Joint> owner);
    ~SolverJoint();
    SolverJoint(const SolverJoint&) = delete;
    SolverJoint& operator=(const SolverJoint&) = delete;

    const Ref<Joint>& GetOwner() const { return m_owner; }
    void BeforeStep();
    // Lets go; it takes hold anew at the next step.
    void Release();

    bool IsHinge() const;
    // Null for the world.
    SolverBody* OtherEnd(const SolverBody& end) const { return &end == m_body ? m_connected : m_body; }
    // As Joint::SetConnectedAnchor takes it; empty before it has taken hold.
    std::optional<Vector2> ConnectedAnchor() const { return m_connectedAnchor; }

private:
    void TakeHold();
    void HoldTarget(const TargetJoint& owner, Vector2 anchor);
    void Create(b2JointDef& definition);

    PhysicsWorld& m_world;
    Ref<Joint> m_owner;
    b2Joint* m_joint = nullptr;
    SolverBody* m_body = nullptr;
    SolverBody* m_connected = nullptr;
    std::optional<Vector2> m_connectedAnchor;
};
