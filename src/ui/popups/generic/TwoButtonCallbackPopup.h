#pragma once

#include "ui/popups/Popup.h"

// Each button runs its callback and leaves the popup open or, without one, closes it.
class TwoButtonCallbackPopup : public UI::Popup {
    DESCRIBED(TwoButtonCallbackPopup, UI::Popup)

public:
    void SetContent(const ContentTable& content) override;
    virtual void Button1Clicked() { RunOrClose(callback1); }
    virtual void Button2Clicked() { RunOrClose(callback2); }

    Delegate<> callback1;
    Delegate<> callback2;

protected:
    void RunOrClose(const Delegate<>& callback);
};

class ThreeButtonCallbackPopup : public TwoButtonCallbackPopup {
    DESCRIBED(ThreeButtonCallbackPopup, TwoButtonCallbackPopup)

public:
    void Button3Clicked() { RunOrClose(callback3); }

    Delegate<> callback3;
};

// Offers to connect a social account; it has no behaviour beyond its two buttons.
class FacebookConnectPopup : public TwoButtonCallbackPopup {
    DESCRIBED(FacebookConnectPopup, TwoButtonCallbackPopup)
};
