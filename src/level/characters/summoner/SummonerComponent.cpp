/*
 * Runs a pig's summoning: a bird's hit in its checkpoint starts a coroutine that plays the
 * activation, waits and then creates a batch of pigs above the screen. m_currentState goes from
 * Idle through BirdHit and Activated to ParachutesSpawned, and it decides the goal count, the
 * reaction to damage and where a duplicate takes up. The hit subscription and the coroutine share
 * one bag, so disposing of it stops whatever is still pending.
 */
#include "level/characters/summoner/SummonerComponent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/model/components/AudioComponent.h"
#include "level/objects/animation/CharacterAnimationControllers.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/presentation/camera/CameraArea.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(SummonerComponent) {
    FIELDS(m_spawnCount, m_templateToSpawn, m_animationController, m_idleActivated, m_idleDamageActivated,
           m_activatedParticles, m_spawnDelay, m_safetyDistanceFromCart, m_heightVariation, m_safetyWidthOnSpawn,
           m_topSpaceNeeded);
    STATE(m_currentState);
    INJECTS(m_gameManager, m_sceneObjectFactory, m_coreLevel, m_cameraController, m_fxManager, m_levelGoalComponent,
            m_randomLevelGoalComponent, m_idleAnimations, m_audioComponent);
}

namespace {

constexpr float LongestSummoning = 2;
constexpr float RightMargin = 5;
constexpr float HeightAboveSky = 2;

} // namespace

int SummonerComponent::GoalCount() const {
    // With a spawn count of 4 this gives 5 until the pigs exist and 1 afterwards, when none is
    // still to come.
    return m_currentState == SummonerState::ParachutesSpawned ? 1 : m_spawnCount + 1;
}

void SummonerComponent::Initialize() {
    m_levelGoalComponent->SetGoalAmount(GoalCount());
    const auto canStart = [this] {
        return m_currentState == SummonerState::Idle && m_gameManager->IsInCurrentCheckpoint(GetLevelObject());
    };
    // The condition belongs to First, so a hit while another checkpoint is played is passed over
    // and does not use up the subscription. The first hit that qualifies ends it.
    EventManager::AsObservable(SimpleEvent::BirdHit).First(canStart).Subscribe(m_compositeDisposable, [this] {
        Activate(m_spawnDelay);
    });
}

void SummonerComponent::OnDamageReceived(float) {
    if (m_currentState == SummonerState::ParachutesSpawned)
        m_idleAnimations->SetNewIdleAnimation(m_idleDamageActivated);
}

void SummonerComponent::PreInitDuplication(const LevelObject& duplicate) const {
    SummonerComponent& twin = *duplicate.GetLevelComponent<SummonerComponent>();
    // Copied before the switch, because the twin's UpdateGoalAmount reads it through GoalCount.
    twin.m_currentState = m_currentState;
    switch (m_currentState) {
        case SummonerState::Idle: break;
        // The twin waits the whole delay anew; the time that has already passed here is not taken
        // over.
        case SummonerState::BirdHit: return twin.Activate(m_spawnDelay);
        // A delay of 0 skips the opening wait, so the twin plays its activation at once and brings
        // a batch of its own.
        case SummonerState::Activated: return twin.Activate(0);
        case SummonerState::ParachutesSpawned:
            twin.UpdateGoalAmount();
            twin.m_idleAnimations->SetNewIdleAnimation(m_idleActivated);
    }
}

void SummonerComponent::Activate(float delay) {
    m_currentState = SummonerState::BirdHit;
    ActivateRoutine(delay).Start(m_compositeDisposable);
}

Routine SummonerComponent::ActivateRoutine(float delay) {
    if (delay > 0) co_await Seconds(DELAY_BEFORE_ACTIVATE_SUMMONER);
    m_currentState = SummonerState::Activated;
    m_idleAnimations->Cancel();
    m_audioComponent->OnActivation();
    m_animationController->PlayActivateAnimation().Subscribe(
        m_compositeDisposable, [this] { m_idleAnimations->SetNewIdleAnimation(m_idleActivated); });
    m_fxManager->SpawnOptimizedFX(m_activatedParticles, GetTransform()->Position(),
                                  m_activatedParticles->GetTransform()->Rotation());

    // What is left of the delay after the opening wait: a delay of 1 gives 0.55 seconds, one of 3
    // is cut from 2.55 to 2, and 0 gives 0 instead of a negative time.
    co_await Seconds(Math::Clamp(delay - DELAY_BEFORE_ACTIVATE_SUMMONER, 0, LongestSummoning));
    SpawnParachutes();
}

void SummonerComponent::CancelActivation() {
    // During the opening wait the state is still BirdHit, so a call then changes nothing.
    if (m_currentState != SummonerState::Activated) return;
    m_currentState = SummonerState::Idle;
    CancelSummoner();
}

void SummonerComponent::CancelSummoner() {
    m_idleAnimations->SetNewIdleAnimation(m_idleActivated);
    m_compositeDisposable.Dispose();
}

void SummonerComponent::SpawnParachutes() {
    const Checkpoint& checkpoint = *m_gameManager->CurrentCheckpoint();
    std::vector<Ref<LevelObject>> pigs;
    for (int count = 0; count < m_spawnCount; ++count) {
        const Ref<LevelObject> pig =
            m_sceneObjectFactory->Create(m_templateToSpawn, {RandomSpawnPosition(), 0}, 0, checkpoint.GetTransform())
                ->GetComponent<LevelObject>();
        pig->SetCheckpointIndex(checkpoint.Index());
        // The false keeps the pigs from adding goals: GoalCount has included them since
        // Initialize.
        m_gameManager->SpawnNewElement(checkpoint.Index(), pig, false);
        pigs.push_back(pig);
    }
    // A second pass, so that a pig is compared with the whole batch and not just with those
    // created before it.
    for (const Ref<LevelObject>& pig : pigs) {
        SpreadOut(*pig, pigs);
    }
    // Must come before UpdateGoalAmount, which would otherwise publish the count from before the
    // spawn, 5 instead of 1 for four pigs.
    m_currentState = SummonerState::ParachutesSpawned;
    UpdateGoalAmount();
}

// Where room is scarce, it rather crowds the others than comes down on a tall structure.
void SummonerComponent::SpreadOut(LevelObject& pig, const std::vector<Ref<LevelObject>>& pigs) const {
    // Half the width is the least distance: with 6, pigs less than 3 apart are too close. The pig
    // itself is left out, as its distance to itself is 0.
    const auto isTooClose = [&](const Ref<LevelObject>& other) {
        return other != &pig && std::abs(other->Position().x - pig.Position().x) < m_safetyWidthOnSpawn / 2;
    };
    // Up to 101 tries mind the other pigs, then up to 101 more ask only for free space. A pig that
    // fails them all keeps the last position drawn.
    for (const bool mindOthers : {true, false}) {
        for (int attempt = 0; attempt <= SAFE_BREAK_COUNTER_FOR_SPAWNING; ++attempt) {
            if (HasSpaceOnTop(pig.Position().x) && !(mindOthers && std::ranges::any_of(pigs, isTooClose))) return;
            pig.SetPosition(RandomSpawnPosition());
        }
    }
}

Vector2 SummonerComponent::RandomSpawnPosition() const {
    const float left = m_coreLevel->Cart()->GetTransform()->Position().x + m_safetyDistanceFromCart;
    const float right = m_cameraController->CurrentCameraArea()->RightTopWorldPos().x - RightMargin;
    return {Math::Lerp(left, right, Random::Value()), m_cameraController->SkyPosition().y + HeightAboveSky +
                                                          Random::Range(m_heightVariation.x, m_heightVariation.y)};
}

bool SummonerComponent::HasSpaceOnTop(float x) const {
    // The box hangs from the sky line, its centre half its height below: with the sky at 10 and a
    // height of 4 it covers 6 to 10.
    const Vector2 centre{x, m_cameraController->SkyPosition().y - m_topSpaceNeeded.y / 2};
    return Physics::OverlapBox(centre, m_topSpaceNeeded, 0, {"Block", "Ground"}, 1).empty();
}

void SummonerComponent::UpdateGoalAmount() {
    m_randomLevelGoalComponent->UpdateGoalData({GoalCount(), GoalType()});
    m_levelGoalComponent->SetGoalAmount(GoalCount());
}
