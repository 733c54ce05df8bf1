/*
 * Leads three kinds of trigger to one PlayIdleSound. The two animation kinds subscribe in OnAwake
 * and need m_skeletonController; the timer kind runs in OnFrame, waits for the first player turn,
 * and then draws a new random delay for each sound.
 */
#include "level/presentation/audio/IdleAudioComponent.h"

#include <algorithm>

#include "core/util/random/CosmeticRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "level/flow/GameManager.h"
#include "level/model/components/AudioComponent.h"
#include "level/objects/animation/AnimationSkeletonController.h"

DESCRIBE(IdleAudioComponent) {
    FIELDS(m_triggerType, m_idleAnimationNames, m_initDelayRange, m_interimDelayRange);
    FIELD(m_audioComponent).Optional();
    FIELD(m_skeletonController).Optional();
    INJECTS(m_gameManager);
}

void IdleAudioComponent::OnAwake() {
    if (m_triggerType == TriggerType::TriggeredAtAnimStart) {
        m_skeletonController->SkeletonStartAsObservable().Subscribe(this, [this](const std::string& animation) {
            if (std::ranges::count(m_idleAnimationNames, animation) > 0) PlayIdleSound();
        });
    } else if (m_triggerType == TriggerType::TriggeredBySkeletonEvent) {
        m_skeletonController->SkeletonEventAsObservable().Subscribe(this, [this](const std::string& event) {
            if (event == "idle_audio") PlayIdleSound();
        });
    }
}

void IdleAudioComponent::OnFrame() {
    if (m_triggerType != TriggerType::AnimationFree) return;
    if (!m_initDelayPassed) {
        // Holds back only the start: once the first player turn has been seen, the timer runs in
        // every game state.
        if (m_gameManager->GameState() != GameState::PlayerTurn) return;
        m_initDelayPassed = true;
        ScheduleWithin(m_initDelayRange);
    }
    if (Time::Now() >= m_nextTrigger) {
        // The next time is set whether or not the sound can play, so a missed one is dropped and
        // not made up for.
        ScheduleWithin(m_interimDelayRange);
        PlayIdleSound();
    }
}

void IdleAudioComponent::ScheduleWithin(Vector2 range) {
    // At time 100 a range of 10 to 25 gives a moment between 110 and 125.
    m_nextTrigger = Time::Now() + CosmeticRandom().Range(range.x, range.y);
}

void IdleAudioComponent::PlayIdleSound() {
    if (GetSceneObject()->IsActiveInHierarchy() && m_audioComponent) m_audioComponent->PlayIdleSound();
}
