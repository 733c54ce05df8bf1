#pragma once

#include "ui/popups/Popup.h"

// Calls back at every request to close it, but not when it is closed immediately.
class GenericCallbackPopup : public UI::Popup {
    DESCRIBED(GenericCallbackPopup, UI::Popup)

public:
    void SetContent(const ContentTable& content) override;
    void Close() override;
    bool SupportsLocalizationScreenshots() const override { return false; }

    Delegate<> callback;
};
