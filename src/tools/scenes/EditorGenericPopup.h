#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/popups/Popup.h"

class Button;

// A popup for test scenes: its buttons stay hidden until a test gives one a label and what it does, and a tap on one
// does that and closes the popup.
class EditorGenericPopup : public UI::Popup {
    DESCRIBED(EditorGenericPopup, UI::Popup)

public:
    bool SupportsLocalizationScreenshots() const override { return false; }
    // Numbers count from 1. An earlier call's action for the same button stays, and runs first.
    void EnableButton(int number, const std::string& label, std::function<void()> callback);

protected:
    void OnEnable() override;

private:
    std::vector<Ref<Button>> Buttons;
};
