/*
 * Drives a frozen hatchling through its states: idle in the ice, melting under light, and rescued.
 * Light calls Activate, which switches animation and melt effect and reports the change by event;
 * the collected goal calls OnLevelGoalCompleted, which swaps the animated figure for its completed
 * state.
 */
#include "level/flow/goals/IceHatchlingComponent.h"

#include "level/model/CoreGameParameters.h"
#include "level/objects/animation/CharacterAnimationControllers.h"
#include "ui/audio/AudioWrapper.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(IceHatchlingComponent) {
    FIELDS(animationController, completedState, meltEffect, resqueEffect);
    INJECTS(m_gameParameters);
}

void IceHatchlingComponent::Setup() {
    Super::Setup();
    // The look is an index into the skin names: 2 selects "Yellow".
    animationController->SetSkin(HatchlingSkinNames[SelectedHatchlingType()]);
    // With idle animations enabled in the config, this class never starts the ice idle loop
    // itself, here or when the light leaves.
    if (!IdleAnimationsEnabled()) DelayStart().Start(this);
}

// So that the frozen hatchlings of a level do not move in step.
Routine IceHatchlingComponent::DelayStart() {
    // Time stands still during the random wait, so the figure holds its pose until its loop
    // begins.
    animationController->SetTimeScale(0);
    co_await Seconds(Random::Value());
    animationController->SetTimeScale(1);
    animationController->PlayAnimation(HatchlingsAnimationSkeletonController::IceIdle, true);
}

void IceHatchlingComponent::Activate(bool lit) {
    EventManager::Send(Event_IceHatchlingHit(lit));
    if (lit) {
        // Played once, while the idle animation loops.
        animationController->PlayAnimation(HatchlingsAnimationSkeletonController::IceActivated, false);
    } else if (!IdleAnimationsEnabled()) {
        animationController->PlayAnimation(HatchlingsAnimationSkeletonController::IceIdle, true);
    }
    meltEffect->emission = lit;
}

void IceHatchlingComponent::OnLevelGoalCompleted() {
    completedState->SetActive(true);
    animationController->GetSceneObject()->SetActive(false);
    AudioWrapper::Instance().PostEvent("cha_icehatchling_destroy", GetSceneObject());
    meltEffect->emission = false;
    resqueEffect->GetSceneObject()->SetActive(true);
    // Completion also reports the light as gone, so that listeners do not go on waiting for a
    // hatchling that is already rescued.
    EventManager::Send(Event_IceHatchlingHit(false));
}

int IceHatchlingComponent::SelectedHatchlingType() {
    // The first caller fixes the look; later calls return the same one.
    if (m_selectedHatchlingType < 0) m_selectedHatchlingType = RandomHatchlingLook();
    return m_selectedHatchlingType;
}

bool IceHatchlingComponent::IdleAnimationsEnabled() const {
    return m_gameParameters->Data().CoreAnimationConfig.HatchlingIdleAnimationsEnabled;
}
