/*
 * Ties one joint component to a Box2D joint that exists only while it holds. The constructor
 * enters it in the world's list; BeforeStep then tries TakeHold before a step for as long as
 * m_joint is null, so a joint that cannot be made yet is tried again. Create and Release mirror
 * each other: both keep the joint lists of the two bodies in step and mark the world's chains
 * stale. For a mouse joint, BeforeStep also renews spring and target.
 */
#include "engine/physics/internal/SolverJoint.h"

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>

namespace {

// A spring's settings out of range would turn the solver's sums into not-a-number.
float Sane(float value) {
    // The finite test comes first because clamping not-a-number gives not-a-number back. Infinity
    // becomes 0 too, not the limit.
    return std::isfinite(value) ? std::clamp(value, 0.0f, PhysicsLimit) : 0;
}

} // namespace

SolverJoint::SolverJoint(PhysicsWorld& world, Ref<Joint> owner) : m_world(world), m_owner(std::move(owner)) {
    m_world.joints.push_back(this);
}

SolverJoint::~SolverJoint() {
    Release();
    std::erase(m_world.joints, this);
}

bool SolverJoint::IsHinge() const {
    return m_joint && m_joint->GetType() == e_revoluteJoint;
}

void SolverJoint::BeforeStep() {
    if (!m_joint) {
        TakeHold();
    }
    if (!m_joint || m_joint->GetType() != e_mouseJoint) {
        return;
    }
    const auto& owner = static_cast<const TargetJoint&>(*m_owner);
    auto& spring = static_cast<b2MouseJoint&>(*m_joint);
    const float mass = m_body->GetOwner()->Mass();
    const float omega = 2 * b2_pi * Sane(owner.m_frequency);
    // Stiffness is m * w * w and damping 2 * m * ratio * w. Mass 2, frequency 5 and ratio 1 give w
    // = 31.4, stiffness about 1974 and damping about 126.
    spring.SetStiffness(mass * omega * omega);
    spring.SetDamping(2 * mass * Sane(owner.m_dampingRatio) * omega);
    if (owner.m_target) {
        spring.SetTarget(ToSolver(*owner.m_target));
    }
}

void SolverJoint::TakeHold() {
    const Joint& owner = *m_owner;
    const Ref<PhysicsBody> body = owner.AttachedBody();
    const Ref<PhysicsBody>& connected = owner.ConnectedBody();
    const Vector2 anchor = owner.GetTransform()->LocalToWorld().TransformPoint(owner.Anchor());
    const Matrix farSpace = connected ? connected->GetTransform()->LocalToWorld() : Matrix();
    const Vector2 farAnchor = owner.m_connectedAnchor ? farSpace.TransformPoint(*owner.m_connectedAnchor) : anchor;
    // Set but null means the connected body is gone, which differs from never having had one: that
    // would tie the joint to the ground.
    if (connected.IsSet() && !connected) {
        return Destroy(m_owner);
    }
    if (!body || connected == body || !IsWithinLimit(anchor) || !IsWithinLimit(farAnchor)) {
        return;
    }
    m_body = &body->SolverAsItIs();
    if (const Ref<TargetJoint> target = m_owner.As<TargetJoint>()) {
        return HoldTarget(*target, anchor);
    }
    m_connected = connected ? &connected->SolverAsItIs() : nullptr;
    m_connectedAnchor = farSpace.Inverse().TransformPoint(farAnchor);
    const auto hold = [&](auto definition) {
        definition.Initialize(m_connected ? &m_connected->Raw() : &m_world.Ground(), &m_body->Raw(), ToSolver(anchor));
        // Initialize puts both anchors at one point and keeps the present angle between the
        // bodies. Moving A's anchor afterwards lets the solver pull the two points together.
        definition.localAnchorA = definition.bodyA->GetLocalPoint(ToSolver(farAnchor));
        Create(definition);
    };
    m_owner.As<HingeJoint>() ? hold(b2RevoluteJointDef()) : hold(b2WeldJointDef());
}

void SolverJoint::HoldTarget(const TargetJoint& owner, Vector2 anchor) {
    b2MouseJointDef definition;
    definition.bodyA = &m_world.Ground();
    definition.bodyB = &m_body->Raw();
    // Box2D grabs the body at the first target, so this must be the anchor. BeforeStep sets the
    // real target afterwards.
    definition.target = ToSolver(anchor);
    definition.maxForce = Sane(owner.m_maxForce);
    Create(definition);
}

void SolverJoint::Create(b2JointDef& definition) {
    definition.collideConnected = m_owner->m_collideConnected;
    m_joint = m_world.Solver().CreateJoint(&definition);
    for (SolverBody* end : {m_body, m_connected}) {
        if (end) {
            end->joints.push_back(this);
            end->Raw().SetAwake(true);
        }
    }
    m_world.chainsStale = true;
}

void SolverJoint::Release() {
    if (!m_joint) {
        return;
    }
    // Clearing m_joint first makes a second Release do nothing.
    m_world.Solver().DestroyJoint(std::exchange(m_joint, nullptr));
    for (SolverBody* end : {std::exchange(m_body, nullptr), std::exchange(m_connected, nullptr)}) {
        if (!end) {
            continue;
        }
        std::erase(end->joints, this);
        // The two may collide again, and the solver would not notice until one of them had moved.
        for (b2Fixture* fixture = end->Raw().GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    m_world.chainsStale = true;
}
