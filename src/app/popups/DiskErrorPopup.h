#pragma once

#include "engine/reflect/Described.h"
#include "ui/popups/generic/ButtonCallbackPopup.h"

// Says that the game could not be saved, above every other popup.
class DiskErrorPopup : public ButtonCallbackPopup {
    DESCRIBED(DiskErrorPopup, ButtonCallbackPopup)

    void OnStart() override { OverrideSorting("Debug", 1); }
};
