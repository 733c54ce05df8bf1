/*
 * Carries animation events over to the bird's animator. Triggers, bools and integers pass only if
 * they name this bird and the animator has the parameter; the integers include the picks of
 * BirdAnimationRandomizer.
 */
#include "level/birds/animation/BirdAnimatorController.h"

#include "core/events/EventManager.h"
#include "core/events/records/BirdEvents.h"
#include "engine/animation/animator/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "level/birds/Bird.h"
#include "level/birds/animation/BirdAnimationRandomizer.h"

DESCRIBE(BirdAnimatorController) {
    OPTIONAL_FIELDS(m_animator);
    FIELDS(m_slingRandomizers);
}

void BirdAnimatorController::OnStart() {
    m_bird = GetComponent<Bird>();
    EventManager::Connect(this, &BirdAnimatorController::OnTrigger);
    EventManager::Connect(this, &BirdAnimatorController::OnBool);
    EventManager::Connect(this, &BirdAnimatorController::OnInt);
    EventManager::Connect<Event_BirdReleased>(this, &BirdAnimatorController::OnBirdReleased);
    // The animator stands still until the first trigger for this bird sets its speed to 1.
    m_animator->SetSpeed(0);
}

void BirdAnimatorController::OnTrigger(const Event_AnimationTrigger& event) {
    if (event.bird != m_bird) return;
    // Comes before the parameter check, so even a trigger this animator lacks sets it going.
    m_animator->SetSpeed(1);
    if (m_animator->HasParameter(event.trigger)) m_animator->SetTrigger(event.trigger);
}

void BirdAnimatorController::OnBool(const Event_AnimationBool& event) {
    if (event.bird == m_bird && m_animator->HasParameter(event.trigger))
        m_animator->SetBool(event.trigger, event.value);
}

void BirdAnimatorController::OnInt(const Event_AnimationInt& event) {
    if (event.bird == m_bird && m_animator->HasParameter(event.parameter))
        m_animator->SetInt(event.parameter, event.value);
}

void BirdAnimatorController::OnBirdReleased() {
    // The list is emptied as it is taken, so a second release finds nothing left to destroy.
    for (const Ref<BirdAnimationRandomizer>& randomizer : std::exchange(m_slingRandomizers, {})) {
        Destroy(randomizer);
    }
}
