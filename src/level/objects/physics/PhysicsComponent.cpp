/*
 * Owns the changes to an object's physics body and tells sibling components about them. Setup
 * records the body's drags, applies the mass and fixes the body type; after that, setters change
 * the body and announce it. Tick shifts the stored positions on which IsMoving relies and calms
 * hinged or chained objects, and LateTick keeps the velocity for later readers. The pose taken in
 * StartLevelObject is what WasMoved compares with.
 */
#include "level/objects/physics/PhysicsComponent.h"

#include "core/util/scene/MiscUtils.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/Siblings.h"
#include "level/objects/chains/ChainManager.h"

#include <cmath>

namespace {

constexpr float FloatingDrag = 1;
constexpr float FloatingAngularDrag = 2;
constexpr float FallingDrag = 0.05f;
// How far from its first pose an object counts as moved.
constexpr float MovedSquaredDistance = 0.1f;
constexpr float MovedDegrees = 1;

} // namespace

DESCRIBE(PhysicsComponent) {
    FIELDS(m_rb, m_immovable, m_mass, m_physicsMaterialNormal);
    INJECTS(m_gameDatabase, m_chainManager, m_anchorComponent, m_immovableOverride, m_massOverride, m_immovables,
            m_physicsProperties, m_massMultipliers, m_physicsSimulations, m_physicsPenetrationCheck);
}

void PhysicsComponent::Initialize() {
    m_cachedTransform = GetTransform();
    // Taken before Setup and not updated by SetDrag, so the progressive drag falls back to the
    // body's first drag.
    m_currentDrag = m_rb->Drag();
}

void PhysicsComponent::Setup() {
    Super::Setup();
    UpdateData();
    // This folds the override's answer into m_immovable, so a later SetStatic(false) keeps such an
    // object static. The siblings are not told at this point.
    SetImmovable(IsImmovable(), false);
}

void PhysicsComponent::UpdateData() {
    m_originalDrag = m_rb->Drag();
    m_originalAngularDrag = m_rb->AngularDrag();
    // The stored mass goes in as the base and comes out with the override and factors applied.
    SetMass(m_mass);
}

void PhysicsComponent::StartLevelObject() {
    Super::StartLevelObject();
    m_initialPosition = GetTransform()->Position2D();
    m_initialRotation = Angle();
    // Makes the next tick ask the override again instead of using an answer from before the start.
    ForgetHinge();
}

void PhysicsComponent::Tick() {
    // The last tick's position moves to previous as the new one comes in, so PositionDelta spans
    // exactly one tick.
    m_previousPosition = std::exchange(m_currentPosition, m_cachedTransform->Position2D());
    if (m_gameDatabase->Config().BlockProgressiveEnabled) {
        UpdateProgressiveDrag();
    }
}

void PhysicsComponent::LateTick() {
    // The body may be gone by now; the last known velocity then stays.
    if (m_rb) {
        m_lastVelocity = m_rb->Velocity();
    }
}

// Calms what swings on a hinge or a chain, so that the turn can end.
void PhysicsComponent::UpdateProgressiveDrag() {
    // Objects that are neither hinged nor on a chain leave here with their drag untouched. The
    // cheap checks come first, so the chain lookup runs only if there are chains and an anchor.
    if (!IsHingedAsKnown() && !(m_chainManager->HasChains() && m_anchorComponent &&
                                m_chainManager->GetChainAttachedToObject(m_anchorComponent))) {
        return;
    }
    const CoreLevelConfig& config = m_gameDatabase->Config();
    const bool isSpinning = std::abs(m_rb->AngularVelocity()) >= config.BlockProgressiveDragDetection;
    // Drag builds up tick by tick while the object spins: at 0.02 seconds a tick and a multiplier
    // of 5, each tick adds 0.1. Once the spin is below the threshold, it drops back in one step.
    m_rb->SetDrag(isSpinning ? m_rb->Drag() + Time::Delta() * config.BlockProgressiveDragMultiplier : m_currentDrag);
}

void PhysicsComponent::SetMass(float newMass) {
    const float base = m_massOverride ? m_massOverride->GetMass() : newMass;
    // Factors multiply the base, so a base of 2 with factors 1.5 and 2 gives 6. Pass a mass
    // without factors, since Mass() already contains them.
    m_mass = base * Siblings::Product(m_massMultipliers, &IMassMultiplier::GetMassMultiplier);
    m_rb->SetMass(m_mass);
}

void PhysicsComponent::SetPhysicsMaterial(const PhysicsMaterial& material) {
    m_rb->SetMaterial(material);
    OnPhysicsChanged();
}

void PhysicsComponent::SetDrag(float drag) {
    m_rb->SetDrag(drag);
    // Read back from the body, so that ResetDrag restores what the body really holds.
    m_originalDrag = m_rb->Drag();
    OnPhysicsChanged();
}

void PhysicsComponent::SetAngularDrag(float angularDrag) {
    m_rb->SetAngularDrag(angularDrag);
    m_originalAngularDrag = m_rb->AngularDrag();
    OnPhysicsChanged();
}

void PhysicsComponent::ResetDrag() {
    if (m_rb) {
        m_rb->SetDrag(m_originalDrag);
        m_rb->SetAngularDrag(m_originalAngularDrag);
    }
}

void PhysicsComponent::SetFloatingState(bool floating) {
    m_rb->SetGravityScale(floating ? 0 : m_gameDatabase->Config().BlockGravityScale);
    // Only the values for ResetDrag change here; the body keeps its present drags until that is
    // called.
    m_originalDrag = floating ? FloatingDrag : FallingDrag;
    m_originalAngularDrag = floating ? FloatingAngularDrag : FallingDrag;
    OnPhysicsChanged();
}

bool PhysicsComponent::IsImmovable() const {
    return m_immovable || (m_immovableOverride && m_immovableOverride->IsImmovable());
}

bool PhysicsComponent::IsHingedAsKnown() {
    if (m_immovable) return true;
    // Asks the override once and keeps its answer until ForgetHinge clears the flag.
    if (!std::exchange(m_hingeKnown, true)) {
        m_hingedByOverride = m_immovableOverride && m_immovableOverride->IsHinged();
    }
    // A kept answer counts only while there still is an override.
    return m_hingedByOverride && m_immovableOverride;
}

bool PhysicsComponent::IsHinged() const {
    return m_immovable || (m_immovableOverride && m_immovableOverride->IsHinged());
}

void PhysicsComponent::SetImmovable(bool immovable, bool notify) {
    m_immovable = immovable;
    m_rb->SetType(GetBodyType(immovable));
    if (notify) {
        Siblings::Tell(m_immovables, &IImmovable::OnImmovableStateChanged, m_immovable);
    }
}

void PhysicsComponent::SimulateRigidbody(bool simulate) {
    // Whoever holds the control override decides about simulation, so other requests are dropped
    // and not remembered.
    if (!m_controlOverride) {
        m_rb->SetSimulated(simulate);
    }
}

bool PhysicsComponent::IsMoving() const {
    const Vector2 delta = PositionDelta();
    // Adds up both axes, so 0.0006 on each gives 0.0012 and counts as moving, though neither alone
    // would pass 0.001.
    return std::abs(delta.x) + std::abs(delta.y) > MOVEMENT_THRESHOLD;
}

bool PhysicsComponent::WasMoved() const {
    // The distance is compared squared, so the limit of 0.1 is about 0.32 units. A turn of more
    // than one degree is enough by itself.
    return Math::LengthSquared(GetTransform()->Position2D() - m_initialPosition) > MovedSquaredDistance ||
           std::abs(Angle() - m_initialRotation) > MovedDegrees;
}

float PhysicsComponent::Angle() const {
    return Math::Repeat(GetTransform()->Rotation(), 360);
}

Vector3 PhysicsComponent::GetLocalSpacePos(Vector2 pos) const {
    return GetTransform()->TransformPoint({pos, 0});
}

Vector3 PhysicsComponent::GetDirectionTo(Vector3 pointInBlock, Vector3 pointInOtherBlock) const {
    // The snapping has to happen in the object's own space, so that a rotated block gets a
    // direction along its own sides and not along the world's.
    const Vector3 local = GetTransform()->InverseTransformDirection(Math::Normalized(pointInOtherBlock - pointInBlock));
    return GetTransform()->TransformDirection(Math::Normalized(MiscUtils::QuantizeDirection(local)));
}

void PhysicsComponent::OnPhysicsChanged() {
    Siblings::Tell(m_physicsProperties, &IPhysicsPropertiesChanged::OnPhysicsPropertiesChanged);
}

void PhysicsComponent::OnAfterPhysicsSync() {
    Siblings::Tell(m_physicsSimulations, &IPhysicsSimulationSync::OnPhysicsSimulationSynced);
}

void PhysicsComponent::UpdatePenetrationStatus(bool inside) {
    Siblings::Tell(m_physicsPenetrationCheck, &IPhysicsPenetrationCheck::OnObjectInsideCollider, inside);
}
