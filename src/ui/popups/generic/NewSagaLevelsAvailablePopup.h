#pragma once

#include "ui/popups/Popup.h"

// Tells a player who had run out of levels that there are more.
class NewSagaLevelsAvailablePopup : public UI::Popup {
    DESCRIBED(NewSagaLevelsAvailablePopup, UI::Popup)

public:
    bool SupportsLocalizationScreenshots() const override { return false; }
};
