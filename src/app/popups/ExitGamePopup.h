/*
 * Extends the button popup with a handler for the player's confirmation.
 */
#pragma once

#include "ui/popups/generic/ButtonCallbackPopup.h"

// Asks before quitting.
class ExitGamePopup : public ButtonCallbackPopup {
    DESCRIBED(ExitGamePopup, ButtonCallbackPopup)

public:
    void OnConfirm();
};
