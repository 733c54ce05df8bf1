/*
 * Raises the wired event without a payload, naming itself as caller; unwired, it does nothing.
 */
#include "core/events/assets/GameEventRaiser.h"

#include "core/events/assets/GameEvent.h"
#include "engine/reflect/Describe.h"

DESCRIBE(GameEventRaiser) {
    OPTIONAL_FIELDS(targetEvent);
    METHODS(RaiseEvent);
}

void GameEventRaiser::RaiseEvent() {
    if (targetEvent) targetEvent->Raise(this);
}
