/*
 * Asks the engine to quit once the player confirms.
 */
#include "app/popups/ExitGamePopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Engine.h"

DESCRIBE(ExitGamePopup) {
    METHODS(OnConfirm);
}

void ExitGamePopup::OnConfirm() {
    Engine::RequestQuit();
}
