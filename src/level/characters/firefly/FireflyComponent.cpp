/*
 * Steers a baby firefly to its mother by setting its velocity at each physics step, and collects
 * it once the two touch. FixedTick records the position, lets Fly move the body by the current
 * phase, then lets UpdatePhase choose the phase for the next step. Tick turns the firefly and runs
 * the reaction and the removal. The trigger callbacks join the two: m_isInContact stops the flight
 * in CanMove and starts the reaction in Tick. OnLevelDataLoaded has to find the mother before
 * Initialize can register the firefly with her.
 */
#include "level/characters/firefly/FireflyComponent.h"

#include <cmath>

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/GameUtils.h"
#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/characters/firefly/FireflyFlight.h"
#include "level/characters/firefly/FireflyMotherComponent.h"
#include "level/characters/frog/FrogManager.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/CoreLevel.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(FireflyComponent) {
    FIELDS(m_attractionForce, m_stuckForce, m_durationToBringBackToCenter, m_StuckDetectionPositionDelta,
           m_StuckDetectionSteps, m_stuckResolveDuration, m_maxStuckResolveSteps, m_randomDirectionIgnoredAngle,
           m_maxPositionDeltaChange, m_maxPositionDeltaChangeMultiplier, completedParticles, m_animationController,
           m_reactionAnimation);
    STATE(m_flyPhase, m_isTrapped);
    INJECTS(m_cameraController, m_fxManager, m_gameManager, m_frogManager, m_physicsComponent, m_levelGoalComponent);
}

namespace {

constexpr float RightingTime = 0.3f;
// In shares of the view, not world units, so that the margin follows the camera.
constexpr Rect SafeViewport{0.05f, 0.05f, 0.9f, 0.9f};

bool IsMother(const Collision& collision) {
    return collision.otherObject && collision.otherObject->Tag() == "FireflyMother";
}

} // namespace

const Ref<PhysicsBody>& FireflyComponent::Rigidbody2D() const {
    return m_physicsComponent->Body();
}

void FireflyComponent::OnLevelDataLoaded(CoreLevel& level) {
    fireflyTarget = level.GetLevelInstance<FireflyMotherComponent>(m_fireflyTargetId);
}

void FireflyComponent::Initialize() {
    m_positionCacheSize = m_StuckDetectionSteps;
    if (fireflyTarget) fireflyTarget->RegisterBaby(this);
    // Each state change rewrites the flag, so a change to a state other than Win lets the firefly
    // fly again, even after LevelFailed.
    EventManager::Connect<Event_GameStateChanged>(
        this, [this](const Event_GameStateChanged& change) { m_levelEnded = change.newState == GameState::Win; });
    EventManager::Connect(SimpleEvent::LevelFailed, this, [this] { m_levelEnded = true; });
}

void FireflyComponent::Setup() {
    Super::Setup();
    Rigidbody2D()->SetGravityScale(0);
}

// With the body out of the simulation FixedTick returns at once, so the phase and the recorded
// positions stay as they were until the release.
void FireflyComponent::Trap() {
    m_physicsComponent->SimulateRigidbody(false);
    m_isTrapped = true;
}

void FireflyComponent::ReleaseWhenTrapped() {
    GetTransform()->SetParent(m_gameManager->CurrentCheckpoint()->GetTransform());
    m_physicsComponent->SimulateRigidbody(true);
    m_isTrapped = false;
    Tween::Rotate(this, 0, RightingTime).Ease(Ease::Quintic::In);
}

void FireflyComponent::FixedTick() {
    if (!Rigidbody2D()->IsSimulated() || Rigidbody2D()->Type() == BodyType::Static) return;
    m_positionCache.push_back(Rigidbody2D()->Position());
    if (std::ssize(m_positionCache) > m_positionCacheSize) m_positionCache.pop_front();
    Fly();
    UpdatePhase();
}

void FireflyComponent::Fly() {
    // This case comes first because ComeBack needs no mother, while FlyFree and the attraction
    // below read her position.
    if (m_flyPhase == FlyPhase::OutOfScreen) return ComeBack();
    if (m_flyPhase == FlyPhase::Idle || !HasTarget()) return Drift();
    if (m_flyPhase == FlyPhase::Stuck) return FlyFree();
    const float factor = FireflyFlight::SpeedFactor(m_physicsComponent->PositionDelta(), m_maxPositionDeltaChange,
                                                    m_maxPositionDeltaChangeMultiplier);
    Rigidbody2D()->SetVelocity(DirectionToMother() * m_attractionForce * factor);
}

// Stops the firefly at once, unless it has just been brought back from off screen. Then the
// velocity that ComeBack gave it fades out evenly: with a duration of 2, half of it is left after
// one second and none after two.
void FireflyComponent::Drift() {
    if (m_previousFlyPhase != FlyPhase::OutOfScreen) return Rigidbody2D()->SetVelocity(Vector2(0));
    m_outOfScreenTimer -= Time::FixedDelta();
    Rigidbody2D()->SetVelocity(m_outOfScreenStartVelocity *
                               Math::Clamp01(m_outOfScreenTimer / m_durationToBringBackToCenter));
}

void FireflyComponent::FlyFree() {
    m_currentStuckTimer -= Time::FixedDelta();
    // An empty direction marks the start of an attempt, and the timer is set along with it. With
    // an ignored angle of 45 the turn away from the mother is 22.5 plus 0 to 315 degrees, so it
    // ends between 22.5 and 337.5 and misses the sector around her.
    if (!m_randomDirection) {
        m_randomDirection =
            Math::Rotate(DirectionToMother(),
                         m_randomDirectionIgnoredAngle / 2 + Random::Range(0.f, 360 - m_randomDirectionIgnoredAngle));
        m_currentStuckTimer = m_stuckResolveDuration;
    }
    Rigidbody2D()->SetVelocity(*m_randomDirection * m_stuckForce);
}

// Moves the body straight to the nearest point of the safe area and sends it toward the middle of
// the view. The start velocity and timer are kept for Drift, which takes over if the next phase is
// Idle.
void FireflyComponent::ComeBack() {
    const Camera& camera = *m_cameraController->CurrentCamera();
    const Vector2 inside =
        camera.ViewportToWorld(SafeViewport.ClosestPoint(camera.WorldToViewport(Rigidbody2D()->Position())));
    m_outOfScreenStartVelocity = Math::Normalized(camera.View().Center() - inside) * m_attractionForce;
    m_outOfScreenTimer = m_durationToBringBackToCenter;
    Rigidbody2D()->SetPosition(inside);
    Rigidbody2D()->SetVelocity(m_outOfScreenStartVelocity);
}

// The order of the cases is their priority. Being off screen counts even for a firefly that may
// not move, and one that may no longer move drops out of Stuck without finishing its attempts.
void FireflyComponent::UpdatePhase() {
    if (GameUtils::IsOutOfScreen(*m_cameraController->CurrentCamera(), {Rigidbody2D()->Position(), 0})) {
        ChangeFlyPhase(FlyPhase::OutOfScreen);
    } else if (!CanMove()) {
        ChangeFlyPhase(FlyPhase::Idle);
    } else if (m_flyPhase == FlyPhase::Stuck) {
        UpdateStuckPhase();
    } else if (IsStuck()) {
        ChangeFlyPhase(FlyPhase::Stuck);
        m_currentStuckStep = 0;
        m_randomDirection.reset();
    } else {
        ChangeFlyPhase(FlyPhase::Attract);
    }
}

// Ends an attempt when its timer has run out. Clearing the direction makes FlyFree pick a new one.
// After the last attempt the old positions go too, or the firefly could count as stuck again
// before it had a full set of new ones.
void FireflyComponent::UpdateStuckPhase() {
    if (m_currentStuckTimer > 0) return;
    m_randomDirection.reset();
    if (++m_currentStuckStep < m_maxStuckResolveSteps) return;
    m_positionCache.clear();
    ChangeFlyPhase(FlyPhase::Attract);
}

void FireflyComponent::ChangeFlyPhase(FlyPhase phase) {
    // UpdatePhase asks for the same phase step after step. Without the check the previous phase
    // would soon equal the current one, and Drift would no longer see that the firefly came from
    // OutOfScreen.
    if (phase != m_flyPhase) m_previousFlyPhase = std::exchange(m_flyPhase, phase);
}

// A mother who is a frog's target holds the firefly back just as being a target itself does.
bool FireflyComponent::CanMove() const {
    if (m_levelEnded || !HasTarget() || m_isTrapped || m_isInsideColldier || m_isInContact) return false;
    return !m_frogManager->IsOnTargets(GetLevelObject()) &&
           !m_frogManager->IsOnTargets(fireflyTarget->GetLevelObject());
}

bool FireflyComponent::IsStuck() const {
    const Vector2 progress = m_positionCache.back() - m_positionCache.front();
    return std::ssize(m_positionCache) == m_positionCacheSize &&
           std::abs(progress.x) + std::abs(progress.y) <= m_StuckDetectionPositionDelta;
}

Vector2 FireflyComponent::DirectionToMother() const {
    return Math::Normalized(fireflyTarget->GetTransform()->Position2D() - Rigidbody2D()->Position());
}

void FireflyComponent::Tick() {
    if (m_gameManager->GameState() == GameState::RollToNextCheckpoint) return;
    if (HasTarget()) FireflyFlight::Face(*GetTransform(), fireflyTarget->GetTransform()->Position2D());
    // The exchange lets the reaction start just once, however often the contact is lost and made
    // again. Once started it runs on even if the mother moves away.
    if (m_isInContact && !std::exchange(m_completing, true)) {
        GetComponent<IdleSkeletonAnimationComponent>()->Cancel();
        m_animationController->PlayAnimation(m_reactionAnimation, false, {this, &FireflyComponent::CompleteGoal});
    }
    if (m_goalCompleted) DestroyElement();
}

void FireflyComponent::CompleteGoal() {
    // Removal is left to Tick, so the object is not taken out from within the animation callback.
    m_goalCompleted = true;
    m_levelGoalComponent->UpdateGoal(true);
    m_fxManager->SpawnOptimizedFX(completedParticles, GetTransform()->Position());
    AudioWrapper::Instance().PostEvent("cha_firefly_heart");
}

void FireflyComponent::DestroyElement() {
    // Comes before the events, while the object is still in the level. If this was the last baby,
    // the mother flies away now.
    if (fireflyTarget) fireflyTarget->UnregisterBaby(this);
    EventManager::Send(Event_LevelObjectKilled(GetLevelObject()));
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

void FireflyComponent::OnTriggerEnter(const Collision& collision) {
    if (!IsMother(collision)) return;
    m_isInContact = true;
    AudioWrapper::Instance().PostEvent("cha_firefly_mother_merge_vo", GetSceneObject());
}

void FireflyComponent::OnTriggerExit(const Collision& collision) {
    if (!IsMother(collision)) return;
    m_isInContact = false;
    AudioWrapper::Instance().PostEvent("cha_firefly_baby_merge_vo", GetSceneObject());
}
