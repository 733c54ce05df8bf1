/*
 * Keeps a body's settings and passes them, along with motion, to a SolverBody that is made on
 * first need. Settings are stored here first, and the solver body is reconfigured only if it
 * exists and a value really changed. Calls that depend on the pose go through Solver, which brings
 * pending changes in first; velocities skip that and use the body as it stands. m_solver and
 * m_solved are set and cleared together, and LeaveWorld takes the connected joints down before the
 * solver body.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverBody.h"
#include "engine/physics/internal/SolverCollider.h"
#include "engine/physics/internal/SolverJoint.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(PhysicsBody) {
    FIELDS(m_type, m_gravityScale, m_material, m_simulated, m_frozen, m_fixedRotation, m_continuous, m_interpolate);
    // Registered with their setters, so that values set through these properties are held to the
    // same ranges as those set in code.
    type.Property("m_mass", &Self::Mass, &Self::SetMass);
    type.Property("m_drag", &Self::Drag, &Self::SetDrag);
    type.Property("m_angularDrag", &Self::AngularDrag, &Self::SetAngularDrag);
}

namespace {

constexpr float LeastMass = 1e-4f;
constexpr float MostMass = 1e6f;
// Forces and impulses may be this many times what a speed may.
constexpr float ForceRange = 1e4f;

// Puts a single number through the limit for vectors, with 0 as the other part.
bool IsUsable(float value) {
    return IsWithinLimit({value, 0});
}

// Scales the force down before the check: (20000, 0) is tested as (2, 0).
bool IsUsableForce(Vector2 force) {
    return IsWithinLimit(force / ForceRange);
}

} // namespace

PhysicsBody::PhysicsBody() = default;

PhysicsBody::~PhysicsBody() {
    EndLifetime();
}

SolverBody& PhysicsBody::SolverAsItIs() const {
    if (!m_solver) {
        m_solver = std::make_unique<SolverBody>(PhysicsWorld::Get(), GetTransform(), const_cast<PhysicsBody*>(this));
        m_solved = &m_solver->Raw();
        // Hooked up when the solver body is made, so a body that never needed one has nothing to
        // undo.
        Owner(this).OnEnd([this] { LeaveWorld(); });
    }
    return *m_solver;
}

SolverBody& PhysicsBody::Solver() const {
    SolverBody& solver = SolverAsItIs();
    // Transform writes are watched only from OnAwake on, so before that the pose has to be fetched
    // on each use. This is the component's own state and has nothing to do with a sleeping body.
    if (!IsAwake()) {
        solver.PullPose();
    }
    PhysicsWorld::Get().UpdateBodies();
    return solver;
}

void PhysicsBody::LeaveWorld() const {
    if (!m_solver) {
        return;
    }
    // The list of joints belongs to the solver body, so they have to go while it still exists.
    for (const SolverJoint* joint : m_solver->joints) {
        Destroy(joint->GetOwner());
    }
    // Cleared along with the solver body, or Velocity would read through a dangling pointer.
    m_solved = nullptr;
    m_solver.reset();
}

void PhysicsBody::OnAwake() {
    WatchTransform(true);
    // Colliders that were here first now belong to this body.
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        collider->Changed();
    }
}

void PhysicsBody::OnEnable() {
    // The pose is taken over before configuring, since the transform may have changed while the
    // body was disabled. This call also makes m_solver, which the next line and OnDisable use
    // unchecked.
    SolverAsItIs().OnTransformChanged();
    m_solver->Configure();
}

void PhysicsBody::OnDisable() {
    m_solver->Configure();
}

void PhysicsBody::OnTransformChanged() {
    // Without a solver body there is nothing to tell, as a later one is given the transform when
    // it is made.
    if (m_solver) {
        m_solver->OnTransformChanged();
    }
}

template <class T>
void PhysicsBody::Change(T& setting, T value) {
    // The exchange stores the new value before Configure runs, so Configure finds it in place.
    // Setters pass the current value back in for input they refuse, which then counts as no
    // change.
    if (std::exchange(setting, value) != value && m_solver) {
        m_solver->Configure();
    }
}

void PhysicsBody::SetInterpolated(bool interpolate) {
    m_interpolate = interpolate;
    if (m_solver) {
        m_solver->SetGlides(interpolate);
    }
}

void PhysicsBody::SetType(BodyType type) {
    Change(m_type, type);
}

void PhysicsBody::SetSimulated(bool simulated) {
    Change(m_simulated, simulated);
}

void PhysicsBody::SetFrozen(bool frozen) {
    Change(m_frozen, frozen);
}

void PhysicsBody::SetFixedRotation(bool fixed) {
    Change(m_fixedRotation, fixed);
}

void PhysicsBody::SetContinuous(bool continuous) {
    Change(m_continuous, continuous);
}

void PhysicsBody::SetMass(float mass) {
    // NaN keeps the old mass, as clamp would not stop it. A mass of 0 becomes 0.0001, so it can
    // never be zero or negative.
    Change(m_mass, std::isnan(mass) ? m_mass : std::clamp(mass, LeastMass, MostMass));
}

void PhysicsBody::SetGravityScale(float scale) {
    Change(m_gravityScale, IsUsable(scale) ? scale : m_gravityScale);
}

void PhysicsBody::SetDrag(float drag) {
    // Negative drag becomes 0, while infinite and NaN values leave the old one.
    Change(m_drag, std::isfinite(drag) ? std::max(drag, 0.0f) : m_drag);
}

void PhysicsBody::SetAngularDrag(float drag) {
    Change(m_angularDrag, std::isfinite(drag) ? std::max(drag, 0.0f) : m_angularDrag);
}

void PhysicsBody::SetMaterial(const PhysicsMaterial& material) {
    m_material = material;
    // The check for m_solver sits in the loop condition, so without one only the stored material
    // changes.
    for (size_t i = 0; m_solver && i < m_solver->colliders.size(); ++i) {
        m_solver->colliders[i]->UpdateMaterial();
    }
}

Vector2 PhysicsBody::Position() const {
    return Solver().Position();
}

void PhysicsBody::SetPosition(Vector2 position) {
    if (IsWithinLimit(position)) {
        // Teleport sets position and angle together, so the angle is read back and passed along
        // unchanged.
        Solver().Teleport(position, Rotation());
    }
}

float PhysicsBody::Rotation() const {
    // Box2D's angle counts whole turns and may be negative: -450 degrees leaves -90 here and
    // becomes 270. The second fmod is for tiny negatives such as -0.000001, where adding 360
    // rounds to exactly 360 and must give 0.
    const float degrees = std::fmod(glm::degrees(Solver().Raw().GetAngle()), 360.0f);
    return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

void PhysicsBody::SetRotation(float degrees) {
    if (std::isfinite(degrees)) {
        Solver().Teleport(Position(), degrees);
    }
}

Vector2 PhysicsBody::CenterOfMass() const {
    return FromSolver(Solver().Raw().GetWorldCenter());
}

void PhysicsBody::MovePosition(Vector2 target) {
    // A static body does not travel, so it jumps at once, even when frozen. The others move during
    // the next step unless frozen.
    if (m_type == BodyType::Static) {
        SetPosition(target);
    } else if (IsWithinLimit(target) && !m_frozen) {
        Solver().MoveDuringNextStep(target);
    }
}

Vector2 PhysicsBody::Velocity() const {
    // No solver body yet means no motion, and reading does not create one.
    return m_solved ? FromSolver(m_solved->GetLinearVelocity()) : Vector2(0);
}

void PhysicsBody::SetVelocity(Vector2 velocity) {
    // A frozen body refuses new velocity rather than storing it for later.
    if (IsWithinLimit(velocity) && !m_frozen) {
        SolverAsItIs().Raw().SetLinearVelocity(ToSolver(velocity));
    }
}

float PhysicsBody::AngularVelocity() const {
    return m_solved ? glm::degrees(m_solved->GetAngularVelocity()) : 0;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    if (IsUsable(degreesPerSecond) && !m_frozen && !m_fixedRotation) {
        SolverAsItIs().Raw().SetAngularVelocity(glm::radians(degreesPerSecond));
    }
}

void PhysicsBody::AddForce(Vector2 force) {
    // A force through the centre of mass causes no spin.
    AddForce(force, CenterOfMass());
}

void PhysicsBody::AddForce(Vector2 force, Vector2 point) {
    if (IsUsableForce(force) && IsWithinLimit(point)) {
        // The last argument wakes a sleeping body, which would otherwise not respond. Box2D
        // ignores forces on bodies that are not dynamic.
        Solver().Raw().ApplyForce(ToSolver(force), ToSolver(point), true);
    }
}

void PhysicsBody::AddTorque(float torque) {
    if (IsUsableForce({torque, 0})) {
        Solver().Raw().ApplyTorque(torque, true);
    }
}

void PhysicsBody::AddImpulse(Vector2 impulse) {
    AddImpulse(impulse, CenterOfMass());
}

void PhysicsBody::AddImpulse(Vector2 impulse, Vector2 point) {
    if (IsUsableForce(impulse) && IsWithinLimit(point)) {
        // Changes the velocity right away, and off the centre of mass the spin too.
        Solver().Raw().ApplyLinearImpulse(ToSolver(impulse), ToSolver(point), true);
    }
}

void PhysicsBody::AddAngularImpulse(float impulse) {
    if (IsUsableForce({impulse, 0})) {
        Solver().Raw().ApplyAngularImpulse(impulse, true);
    }
}

bool PhysicsBody::IsSleeping() const {
    return !Solver().Raw().IsAwake();
}

void PhysicsBody::WakeUp() {
    Solver().Raw().SetAwake(true);
}

void PhysicsBody::Sleep() {
    // Box2D also clears velocity and pending forces here, so waking the body later does not resume
    // its motion.
    Solver().Raw().SetAwake(false);
}

std::vector<Collision> PhysicsBody::Contacts() const {
    return TouchTracker::ContactsOf(Solver(), nullptr);
}
