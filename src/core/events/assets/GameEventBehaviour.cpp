/*
 * Ties the listener's registration to the component's enabled state, with the component itself as
 * parent.
 */
#include "core/events/assets/GameEventBehaviour.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GameEventBehaviour) {
    FIELDS(gameEventListener);
}

void GameEventBehaviour::OnEnable() {
    gameEventListener.StartListening(this);
}

void GameEventBehaviour::OnDisable() {
    gameEventListener.StopListening();
}
