/*
 * Starts a countdown with the level object and destroys the object when it ends; being killed is
 * announced by an event.
 */
#include "level/objects/destruction/AutoDestroyComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "level/model/LevelObject.h"

DESCRIBE(AutoDestroyComponent) {
    FIELDS(m_autoDestructionTime);
    INJECTS(m_destroyComponent);
}

void AutoDestroyComponent::StartLevelObject() {
    Super::StartLevelObject();
    // A repeated start replaces the running countdown, so the time counts from the latest start.
    m_routine.Stop();
    m_routine = StartRoutine(CountDown());
}

void AutoDestroyComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

Routine AutoDestroyComponent::CountDown() {
    co_await Seconds(m_autoDestructionTime);
    m_destroyComponent->DestroyObject();
}
