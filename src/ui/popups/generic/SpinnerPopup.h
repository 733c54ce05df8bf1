#pragma once

#include "ui/popups/Popup.h"

// Blocks the screen until whoever showed it closes it. The back key only closes it with "debugAllowClosing".
class SpinnerPopup : public UI::Popup {
    DESCRIBED(SpinnerPopup, UI::Popup)

public:
    void SetMessage(const std::string& textId) { SetTagContent("message", textId); }
    void SetDebugSortingLayer() { OverrideSorting("Debug", 1); }
    void BackButtonPress() override;
    bool SupportsLocalizationScreenshots() const override { return false; }
};
