/*
 * Breaks its object when it touches ground and reports the goal as it dies. Both kinds of contact
 * lead to the sibling DestroyComponent, which calls back OnDestroyed for the goal and OnKilled for
 * the removal. At initialization it also picks which of two hatchling skins is shown.
 */
#include "level/objects/hatchlings/DropToBreakComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/scene/MiscUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/SceneObject.h"
#include "level/characters/frog/FrogManager.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/LevelObject.h"
#include "level/objects/hatchlings/HatchlingSkin.h"

DESCRIBE(DropToBreakComponent) {
    INJECTS(m_levelGoalComponent, m_destroyComponent, m_idleComponent, m_frogManager, m_gameParameters);
}

bool DropToBreakComponent::IdleAnimationsEnabled() const {
    return m_gameParameters->Data().CoreAnimationConfig.HatchlingIdleAnimationsEnabled;
}

void DropToBreakComponent::InitSkin() {
    // Inactive children are searched too, since either skin may be switched off at this point and
    // would otherwise be missed.
    const auto plain = GetComponentInChildren<HatchlingCompoundSkin>(Inactive::Include);
    const auto animated = GetComponentInChildren<HatchlingSkeletonSkin>(Inactive::Include);
    // The choice needs both skins. With only one present, it stays as it is and the idle
    // randomizer isn't touched.
    if (!plain || !animated) {
        return;
    }
    const bool animates = IdleAnimationsEnabled();
    plain->GetSceneObject()->SetActive(!animates);
    animated->GetSceneObject()->SetActive(animates);
    if (m_idleComponent) {
        m_idleComponent->EnableRandomizer(animates);
    }
}

void DropToBreakComponent::OnDestroyed() {
    // The goal is optional: without one the object still breaks, and nothing is reported.
    if (m_levelGoalComponent) {
        m_levelGoalComponent->UpdateGoal(false);
    }
}

void DropToBreakComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

void DropToBreakComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>&) {
    OnTriggerCollision(collisionObject);
}

void DropToBreakComponent::OnTriggerCollision(SceneObject* collisionObject) {
    // An object that is among the frog's targets survives the touch. Repeated contacts do no harm,
    // as DestroyObject acts only once.
    if (MiscUtils::IsGroundObject(*collisionObject) && !m_frogManager->IsOnTargets(GetLevelObject())) {
        m_destroyComponent->DestroyObject();
    }
}
