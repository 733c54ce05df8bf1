/*
 * Splits the end of an object into two steps: destruction collects the sibling goal without a
 * flying icon, and the kill announces the object for removal.
 */
#include "level/flow/goals/DestroyToCollectComponent.h"

#include "level/flow/goals/LevelGoalComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"

DESCRIBE(DestroyToCollectComponent) {
    INJECTS(m_levelGoalComponent);
}

void DestroyToCollectComponent::OnDestroyed() {
    m_levelGoalComponent->UpdateGoal(false);
}

void DestroyToCollectComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}
