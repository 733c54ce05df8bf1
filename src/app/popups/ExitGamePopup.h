#pragma once

#include "ui/popups/Popup.h"

// Asks before quitting.
class ExitGamePopup : public UI::Popup {
    DESCRIBED(ExitGamePopup, UI::Popup)

public:
    void OnConfirm();
};
