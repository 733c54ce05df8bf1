#pragma once

#include "ui/popups/Popup.h"

// Asks whether the player wants to rate the game. Every way out but RateNow answers no.
class RatingPromptPopup : public UI::Popup {
    DESCRIBED(RatingPromptPopup, UI::Popup)

public:
    void RateNow() { Answer(true); }
    void Close() override { Answer(false); }
    bool SupportsLocalizationScreenshots() const override { return false; }

    Delegate<void(bool)> RateAction;

private:
    void Answer(bool rate);
};
