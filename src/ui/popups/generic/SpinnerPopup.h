#pragma once

#include "ui/popups/Popup.h"

// Blocks the screen until whoever showed it closes it. The back key only closes it with "debugAllowClosing". While
// the device asks the player something, as the store does before a purchase, its plate steps aside, so that it never
// peeps out from under the question.
class SpinnerPopup : public UI::Popup {
    DESCRIBED(SpinnerPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void SetMessage(const std::string& textId) { SetTagContent("message", textId); }
    void SetDebugSortingLayer() { OverrideSorting("Debug", 1); }
    void BackButtonPress() override;
    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    void ShowPlate();

    Ref<SceneObject> m_plate;
};
