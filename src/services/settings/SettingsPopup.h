#pragma once

#include "ui/popups/Popup.h"

// TODO(settings): sound, language, account and support.
class SettingsPopup : public UI::Popup {
    DESCRIBED(SettingsPopup, UI::Popup)

public:
    void OpenCredits();
};
