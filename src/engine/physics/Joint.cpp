/*
 * Stores the settings of joints between an object's body and a connected one. The solver's joint
 * exists only while enabled; setters write the field first and then call Release, which does
 * nothing while disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverJoint.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(Joint) {
    FIELDS(m_anchor, m_connectedAnchor, m_collideConnected);
    OPTIONAL_FIELDS(m_connectedBody);
}

DESCRIBE(HingeJoint) {}

DESCRIBE(FixedJoint) {}

DESCRIBE(TargetJoint) {
    FIELDS(m_maxForce, m_frequency, m_dampingRatio);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    m_solver = std::make_unique<SolverJoint>(PhysicsWorld::Get(), this);
}

void Joint::OnDisable() {
    m_solver.reset();
}

void Joint::Release() {
    if (m_solver) {
        m_solver->Release();
    }
}

Ref<PhysicsBody> Joint::AttachedBody() const {
    return GetComponentInParent<PhysicsBody>(Inactive::Include);
}

void Joint::SetConnectedBody(Ref<PhysicsBody> body) {
    // Only a different body releases the joint.
    if (std::exchange(m_connectedBody, body) != body) {
        Release();
    }
}

void Joint::SetAnchor(Vector2 anchor) {
    if (std::exchange(m_anchor, anchor) != anchor) {
        Release();
    }
}

void Joint::SetConnectedAnchor(std::optional<Vector2> anchor) {
    m_connectedAnchor = anchor;
    Release();
}

void Joint::FreezeConnectedAnchor() {
    // An anchor that was already set stays as it is; otherwise the solver's current one is stored.
    // The field is written without a Release.
    if (m_solver && !m_connectedAnchor) {
        m_connectedAnchor = m_solver->ConnectedAnchor();
    }
}

void Joint::SetCollideConnected(bool collide) {
    if (std::exchange(m_collideConnected, collide) != collide) {
        Release();
    }
}

Vector2 TargetJoint::Target() const {
    // Until a target is set, the anchor's own place in the world counts.
    return m_target.value_or(GetTransform()->LocalToWorld().TransformPoint(Anchor()));
}

void TargetJoint::SetTarget(Vector2 target) {
    // A target beyond the limit is ignored, and the earlier one stays.
    if (IsWithinLimit(target)) {
        m_target = target;
    }
}
