/*
 * Couples one solver body to one transform, in both directions. A write to the transform is queued
 * until PullPose takes it into the solver; a step's result goes back through Show, which may mix
 * the poses before and after the step. Both ways share m_shown, which tells an outside write from
 * the body's own. BeforeStep and AfterStep belong on either side of the solver's step, since the
 * first may lend a velocity and a gravity scale that the second takes back.
 */
#include "engine/physics/internal/SolverBody.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverCollider.h"
#include "engine/physics/internal/SolverJoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

namespace {

// What reading a place back through the parents' matrices may lose.
constexpr float PositionNoise = 2e-4f;
constexpr float AngleNoise = 2e-3f;
// Per unit of mass: that of a body without solid colliders, and the least that any has.
constexpr float UsualInertia = 0.125f;
constexpr float LeastInertia = 1e-3f;
// A link that turns too easily lets its chain whip and stretch.
constexpr float LinkInertia = 0.5f;

// A drag takes drag x seconds of the speed away in each step, and the solver's damping divides the speed by
// 1 + seconds x damping. The flight that an aim line foresees damps the first way.
float DampingFor(float drag, float seconds) {
    constexpr float Halting = 1e9f;
    const float kept = 1 - seconds * drag;
    // With a drag of 10 and steps of 0.02, kept is 0.8 and the damping 12.5; the solver then
    // divides by 1.25, which again leaves 0.8. From a drag of 50 on nothing is kept, and Halting
    // avoids a division by zero.
    return kept > 0 ? drag / kept : Halting;
}

b2BodyType SolverType(const PhysicsBody& body) {
    if (body.Type() == BodyType::Static) {
        return b2_staticBody;
    }
    return body.Type() == BodyType::Kinematic || body.IsFrozen() ? b2_kinematicBody : b2_dynamicBody;
}

} // namespace

// Without an owner it is neither listed among the world's bodies nor configured, so it stays
// static, the type that a fresh definition has.
SolverBody::SolverBody(PhysicsWorld& world, Ref<Transform> transform, Ref<PhysicsBody> owner)
    : m_world(world), m_transform(std::move(transform)), m_owner(std::move(owner)) {
    const b2BodyDef definition;
    m_body = world.Solver().CreateBody(&definition);
    PullPose();
    if (m_owner) {
        m_world.bodies.push_back(this);
        Configure();
    }
}

SolverBody::~SolverBody() {
    WakeWithNeighbours();
    while (!joints.empty()) {
        joints.back()->Release();
    }
    // Detach takes each collider off this list, which ends the loop, and the stale mark has it
    // look for a body again. Detaching also marks the mass stale, so the world's lists are cleared
    // only afterwards.
    while (!colliders.empty()) {
        SolverCollider& collider = *colliders.back();
        collider.Detach();
        collider.MarkStale(SolverCollider::Settings);
    }
    std::erase(m_world.bodies, this);
    std::erase(m_world.interpolated, this);
    std::erase(m_world.stalePoses, this);
    std::erase(m_world.staleMasses, this);
    m_world.Solver().DestroyBody(m_body);
}

void SolverBody::Configure() {
    const PhysicsBody& owner = *m_owner;
    const bool enabled = owner.IsSimulated() && owner.IsActiveAndEnabled();
    const bool reborn = enabled != m_body->IsEnabled() || SolverType(owner) != m_body->GetType();
    if (reborn) {
        // Comes first, because a change of type or disabling destroys the contacts through which
        // the neighbours are found.
        WakeWithNeighbours();
        const Vector2 velocity = FromSolver(m_body->GetLinearVelocity());
        m_body->SetType(SolverType(owner));
        m_body->SetEnabled(enabled);
        m_body->SetLinearVelocity(ToSolver(velocity));
        m_target.reset();
        m_beforeStep = SolverPose();
        ++m_moves;
    }
    if (reborn || owner.GravityScale() != m_body->GetGravityScale()) {
        m_body->SetAwake(true);
    }
    if (owner.IsFrozen()) {
        m_body->SetLinearVelocity(b2Vec2_zero);
        m_body->SetAngularVelocity(0);
    }
    m_body->SetGravityScale(owner.GravityScale());
    m_drag = owner.Drag();
    m_body->SetAngularDamping(owner.AngularDrag());
    m_body->SetBullet(owner.IsContinuous());
    m_body->SetFixedRotation(owner.HasFixedRotation());
    // A change of type or of fixed rotation has the solver work out the mass from fixtures that
    // have no density, so ours must be set again.
    MarkMassStale();
    if (!joints.empty()) {
        m_world.chainsStale = true;
    }
    SetGlides(owner.IsInterpolated());
}

void SolverBody::SetGlides(bool glides) {
    if (std::exchange(m_glides, glides) != glides) {
        m_world.ListInterpolated();
    }
}

void SolverBody::OnTransformChanged() {
    // Show's own write comes back here; taking it in would set the solver to a pose that may lie
    // between two steps.
    if (m_world.BodyBeingShown() == this) {
        return;
    }
    // A body that a step has moved does not drag the free bodies below it along.
    if (m_world.BodyBeingShown() && m_body->IsEnabled() && m_body->GetType() == b2_dynamicBody) {
        m_world.ShowAgain(*this);
    } else if (!std::exchange(m_poseStale, true)) {
        m_world.stalePoses.push_back(this);
    }
}

void SolverBody::PullPose() {
    m_poseStale = false;
    // Compared with m_shown, not with the solver, which a gliding transform lags behind. If 4.5 is
    // shown while the solver is at 5, a write of the angle alone leaves the 5. Not-a-number fails
    // either comparison and is ignored.
    const Pose written{Vector2(m_transform->Position()), m_transform->Rotation()};
    const bool moved =
        IsWithinLimit(written.position) && glm::distance(written.position, m_shown.position) > PositionNoise;
    const bool turned = std::abs(std::remainder(written.degrees - m_shown.degrees, 360.0f)) > AngleNoise;
    Pose pose = SolverPose();
    if (moved) {
        pose.position = m_beforeStep.position = m_shown.position = written.position;
    }
    // With 725 in the solver and 10 written, the remainder is 5 and the angle becomes 730: two
    // whole turns and 10.
    if (turned) {
        // Joints measure angles without wrapping, so a write must not add whole turns.
        pose.degrees += std::remainder(written.degrees - pose.degrees, 360.0f);
        m_beforeStep.degrees = pose.degrees;
        m_shown.degrees = written.degrees;
    }
    if (moved || turned) {
        SetSolverPose(pose);
        WakeWithNeighbours();
    }
}

void SolverBody::Teleport(Vector2 position, float degrees) {
    m_beforeStep = {position, SolverPose().degrees + std::remainder(degrees - SolverPose().degrees, 360.0f)};
    SetSolverPose(m_beforeStep);
    WakeWithNeighbours();
    m_world.ShowNow(*this);
}

SolverBody::Pose SolverBody::SolverPose() const {
    return {Position(), glm::degrees(m_body->GetAngle())};
}

void SolverBody::SetSolverPose(const Pose& pose) {
    m_body->SetTransform(ToSolver(pose.position), glm::radians(pose.degrees));
    ++m_moves;
}

// The solver lists a moved body's old contacts until its next step, so this may follow a move, but
// it must come before fixtures are destroyed.
void SolverBody::WakeWithNeighbours() {
    m_body->SetAwake(true);
    for (b2ContactEdge* edge = m_body->GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    for (b2JointEdge* edge = m_body->GetJointList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

void SolverBody::MarkMassStale() {
    if (m_owner.IsSet() && !std::exchange(m_massStale, true)) {
        m_world.staleMasses.push_back(this);
    }
}

void SolverBody::SetLeastMass(float mass) {
    if (std::exchange(m_leastMass, mass) != mass) {
        MarkMassStale();
    }
}

// The colliders give the centre and the spread of the mass, and the owner its amount.
void SolverBody::UpdateMass() {
    m_massStale = false;
    b2MassData area{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = m_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        area.mass += part.mass;
        area.center += part.mass * part.center;
        area.I += part.I;
    }
    const b2Vec2 centre = area.mass > 0 ? 1 / area.mass * area.center : b2Vec2_zero;
    const float offCentre = centre.LengthSquared();
    const float spread = area.mass > 0 ? area.I / area.mass - offCentre : UsualInertia;
    // The floor grows with the distance from the origin, because the solver subtracts mass times
    // offCentre again and rounding could swallow a small rest. At 100 units offCentre is 10000 and
    // the floor about 10.
    const float least = (m_leastMass > 0 ? LinkInertia : LeastInertia) + offCentre * LeastInertia;
    const float mass = std::max(m_owner->Mass(), m_leastMass);
    // SetMassData expects the inertia about the body's origin. A unit box centred at (2, 0) has an
    // area.I of 4.167 and a spread of 0.167; a mass of 3 makes that 12.5.
    const b2MassData data{mass, centre, mass * (std::max(spread, least) + offCentre)};
    const b2Vec2 velocity = m_body->GetLinearVelocity();
    m_body->SetMassData(&data);
    m_body->SetLinearVelocity(velocity);
}

void SolverBody::BeforeStep(float seconds) {
    m_beforeStep = SolverPose();
    m_ownVelocity = FromSolver(m_body->GetLinearVelocity());
    // A target 0.5 units away in a step of 0.02 needs 25 units a second; damping or gravity would
    // make the body miss it.
    m_body->SetLinearDamping(m_target ? 0 : DampingFor(m_drag, seconds));
    if (m_target) {
        m_body->SetLinearVelocity(ToSolver((*m_target - Position()) / seconds));
        m_body->SetGravityScale(0);
    }
}

bool SolverBody::AfterStep(float seconds) {
    // The solver lets nothing travel more than two units in a step. What nothing can stop is let past that.
    const bool unstoppable = m_body->IsEnabled() && (!IsSolid() || m_body->GetType() == b2_kinematicBody);
    // A target serves one step. A solid dynamic body stays where its contacts let it get to; an
    // unstoppable one is put exactly on the target.
    if (const auto target = std::exchange(m_target, std::nullopt)) {
        if (unstoppable) {
            m_body->SetTransform(ToSolver(*target), m_body->GetAngle());
        }
        m_body->SetLinearVelocity(ToSolver(m_ownVelocity));
        m_body->SetGravityScale(m_owner->GravityScale());
    } else if (unstoppable && glm::length(m_ownVelocity) * seconds > b2_maxTranslation) {
        // Repeats the solver's own sum without its cap. Falling at 150 with a gravity of 10, no
        // damping and steps of 0.02, the speed becomes 150.2 and the way 3.004 units.
        const Vector2 fall = FromSolver(m_world.Solver().GetGravity()) * m_body->GetGravityScale() * seconds;
        const Vector2 velocity = m_body->GetType() == b2_dynamicBody
                                     ? (m_ownVelocity + fall) / (1 + seconds * m_body->GetLinearDamping())
                                     : m_ownVelocity;
        m_body->SetLinearVelocity(ToSolver(velocity));
        m_body->SetTransform(ToSolver(m_beforeStep.position + velocity * seconds), m_body->GetAngle());
    }
    m_travel = Position() - m_beforeStep.position;
    // The comparison is exact: a body at rest keeps its count of moves, and so its colliders keep
    // their world shapes.
    if (m_travel == Vector2(0) && SolverPose().degrees == m_beforeStep.degrees) {
        return false;
    }
    ++m_moves;
    return true;
}

void SolverBody::Show(float fraction) {
    m_shown = SolverPose();
    if (fraction < 1) {
        m_shown.position = glm::mix(m_beforeStep.position, m_shown.position, fraction);
        m_shown.degrees = glm::mix(m_beforeStep.degrees, m_shown.degrees, fraction);
    }
    // Wrapped only after mixing, so that half way from 350 to 370 is 360, shown as 0, and not a
    // sweep back through 180.
    m_shown.degrees -= 360 * std::floor(m_shown.degrees / 360);
    m_transform->ShowPose2D(m_shown.position, m_shown.degrees);
}
