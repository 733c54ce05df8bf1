/*
 * Keeps the points and extra charges of the anger meter and decides when it may be used. Destroyed
 * blocks and combos add points, and SetGrumbleMeterReadyToActivate announces a meter that has
 * become full. Both ways of using it, the tap in ActivateGrumbleMeter and the extra charge in
 * OnGameStateChanged, send DestructionMeterClicked, and OnDestructionMeterClicked does the
 * spending. Firing and loading the sling reset the readiness between birds, while the last bird's
 * hit settles whether blocks may charge the meter.
 */
#include "level/birds/anger/GrumbleMeterManager.h"

#include <algorithm>

#include "config/cheats/ICheatManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/pools/SceneObjectPool.h"
#include "core/util/rules/LevelType.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/birds/anger/AngerMeterVisualsController.h"
#include "level/birds/anger/ParticlesAimer.h"
#include "level/birds/animation/BirdAnimationController.h"
#include "level/birds/animation/BirdAnimatorController.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/collectables/GrumbleMeterComponent.h"
#include "level/model/CoreLevel.h"
#include "level/model/Feature.h"
#include "level/model/database/GameDatabase.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(GrumbleMeterManager) {
    STATE(m_totalGrumbleMeterPoints, m_grumbleMeterReadyToActivate, m_grumbleMeterChargeDisabled, m_extraCharges);
    INJECTS(m_cheatManager, m_gameManager, m_feature, m_gameDatabase, m_sling, m_winStreakManager,
            m_angerMeterVisualsController);
    METHODS(SetGrumbleMeter);
}

void GrumbleMeterManager::OnContextStart() {
    // First ends this subscription after one load, so later loads in the same context do not
    // refill the charges.
    EventManager::AsObservable<Event_OnBeforeLevelLoaded>().First().Subscribe(
        this, [this](const Event_OnBeforeLevelLoaded& loading) {
            m_extraCharges = GetExtraChargesAmount(loading.CoreLevel()->LevelType());
        });
    EventManager::Connect(this, &GrumbleMeterManager::OnBlockDestroyed);
    EventManager::Connect(SimpleEvent::DestructionMeterClicked, this, &GrumbleMeterManager::OnDestructionMeterClicked);
    EventManager::Connect(this, &GrumbleMeterManager::OnBirdReleased);
    EventManager::Connect(this, &GrumbleMeterManager::OnBirdDestroyed);
    EventManager::Connect(this, &GrumbleMeterManager::OnDestructionCombo);
    EventManager::Connect(this, &GrumbleMeterManager::OnGameStateChanged);
}

int GrumbleMeterManager::GetExtraChargesAmount(LevelType levelType) const {
    return m_winStreakManager->CountsIn(levelType) ? m_winStreakManager->CurrentLevelRewards().AngeredShots : 0;
}

float GrumbleMeterManager::TotalGrumbleMeterPointsNormalized() const {
    // Without a database the meter reads as empty. With a full charge of 200, 50 points give 0.25.
    return m_gameDatabase
               ? Math::Clamp01(m_totalGrumbleMeterPoints / m_gameDatabase->Config().GrumbleMeterPointsFullCharge)
               : 0;
}

bool GrumbleMeterManager::IsCharging() const {
    // A full meter takes nothing more from blocks until its points drop, even after a shot has
    // cleared the ready flag.
    return m_feature->IsEnabled(Feature::GrumbleMeter) && !m_cheatManager->HideAngerVfx() &&
           m_gameManager->GameState() != GameState::RollToNextCheckpoint && !m_grumbleMeterReadyToActivate &&
           !IsGrumbleMeterCharged() && !m_grumbleMeterChargeDisabled;
}

void GrumbleMeterManager::AddPoints(float points) {
    m_totalGrumbleMeterPoints =
        std::min(m_totalGrumbleMeterPoints + points, m_gameDatabase->Config().GrumbleMeterPointsFullCharge);
}

void GrumbleMeterManager::OnBlockDestroyed(const Event_OnLevelObjectDestroyed& destroyed) {
    const auto worth = IsCharging() ? destroyed.LevelObject->GetLevelComponent<GrumbleMeterComponent>() : nullptr;
    if (!worth) return;
    AddPoints(worth->GrumbleMeterPointsGain() * destroyed.Multiplier);
    SetGrumbleMeterReadyToActivate(true);
}

void GrumbleMeterManager::OnDestructionCombo(const Event_DestructionCombo& combo) {
    // Combo points skip the checks of IsCharging and send no event, so a meter they fill is
    // announced by a later call, such as the one for the next loaded bird.
    if (m_feature->IsEnabled(Feature::GrumbleMeter)) AddPoints(combo.comboPoints);
}

void GrumbleMeterManager::SetGrumbleMeter(float percValue) {
    m_totalGrumbleMeterPoints = m_gameDatabase->Config().GrumbleMeterPointsFullCharge * percValue;
    SetGrumbleMeterReadyToActivate(true);
}

void GrumbleMeterManager::SetGrumbleMeterReadyToActivate(bool valueUpdated) {
    if (valueUpdated) EventManager::Send(SimpleEvent::DestructionMeterValueUpdated);
    // A meter already announced stays quiet until a shot or a tap clears the flag.
    if (!IsGrumbleMeterCharged() || m_grumbleMeterReadyToActivate) return;
    EventManager::Send(SimpleEvent::DestructionMeterCharged);
    m_grumbleMeterReadyToActivate = true;
    // DestructionMeterCharged can come again for a new bird while the meter stays full, but this
    // event comes once until ActivateGrumbleMeter clears its flag.
    if (!std::exchange(m_grumbleMeterFullyCharged, true)) EventManager::Send(SimpleEvent::DestructionMeterFullyCharged);
}

void GrumbleMeterManager::OnBirdReleased(const Event_AnimationTrigger& event) {
    // Clearing the flag on the shot lets the load of the next bird announce a meter that is still
    // full.
    if (event.trigger == BirdAnimationController::SlingshotFire) m_grumbleMeterReadyToActivate = false;
    if (event.trigger == BirdAnimationController::SlingshotLoad) SetGrumbleMeterReadyToActivate(false);
}

void GrumbleMeterManager::OnBirdDestroyed(const Event_BirdHit& hit) {
    if (hit.Bird) m_grumbleMeterChargeDisabled = hit.Bird->IsAngered();
}

void GrumbleMeterManager::ActivateGrumbleMeter() {
    if (!IsGrumbleMeterCharged() || m_gameManager->GameState() != GameState::PlayerTurn) return;
    m_grumbleMeterFullyCharged = false;
    m_grumbleMeterReadyToActivate = false;
    EventManager::Send(SimpleEvent::DestructionMeterClicked);
}

void GrumbleMeterManager::OnGameStateChanged(const Event_GameStateChanged& change) {
    // A turn that comes straight after CheckpointStarted uses no extra charge.
    if (change.newState != GameState::PlayerTurn || change.oldState == GameState::CheckpointStarted ||
        m_extraCharges < 1)
        return;
    // This goes past ActivateGrumbleMeter, since an extra charge needs no full meter. A bird that
    // is already angered is left out, so it does not use up a second charge.
    if (const Ref<Bird> bird = m_sling->CurrentBird(); bird && !bird->IsAngered())
        EventManager::Send(SimpleEvent::DestructionMeterClicked);
}

void GrumbleMeterManager::OnDestructionMeterClicked() {
    const Ref<Bird> bird = m_sling->CurrentBird();
    if (!bird) return;
    bird->ActivateGrumbleMeterAbility();
    // Extra charges go first and leave the points alone: from 2 charges and 50 points, 1 charge
    // and 50 points remain.
    if (m_extraCharges > 0) {
        --m_extraCharges;
    } else {
        m_totalGrumbleMeterPoints = 0;
    }
    AudioWrapper::Instance().PostEvent("ui_game_angermeter_activate");
    // Sent after the spending, because GrumbleMeterUI reads the charges and points anew when it
    // hears this.
    EventManager::Send(SimpleEvent::DestructionMeterValueUpdated);
    EventManager::Send(Event_AnimationBool(bird, BirdAnimatorController::AngerBool, true, "AngerBool"));
    EventManager::Send(Event_AnimationTrigger(bird, BirdAnimationController::LevelUp, "LevelUp"));
}

void GrumbleMeterManager::SpawnAngerParticle(Vector3 startPosition, int maxParticles) {
    // The limit counts whole bursts in flight, not single sparks: with a maximum of 3, a fourth
    // request is dropped while three are under way.
    if (m_activePartices >= maxParticles) return;
    ++m_activePartices;
    const Ref<SceneObject> particle = SceneObjectPool::New(m_gameDatabase->Assets().AngerMeterParticle);
    // Must come before StartParticles, which keeps this x and y and changes only the depth.
    particle->GetTransform()->SetPosition(startPosition);
    const auto finish = [this, particle] {
        --m_activePartices;
        // A burst also finishes when its object is switched off from outside; it is then inactive
        // already and is not handed to the pool here.
        if (particle->IsActiveInHierarchy()) SceneObjectPool::Dispose(particle);
    };
    particle->GetComponent<ParticlesAimer>()->StartParticles(m_angerMeterVisualsController->ParticleTargetPosition(),
                                                             {this, finish});
}
