#pragma once

#include "ui/popups/generic/TwoButtonCallbackPopup.h"

// Tells the player that they lack the coins. Its opener wires the first button to the shop. An offer panel that is open
// stays above it, as another way to get them.
class OutOfCoinsPopup : public TwoButtonCallbackPopup {
    DESCRIBED(OutOfCoinsPopup, TwoButtonCallbackPopup)

public:
    void Init(const ContentTable& content) override;
    // Declines, so that the opener carries on.
    void BackButtonPress() override { Button2Clicked(); }
};
