#pragma once

#include "ui/popups/Popup.h"

// Sends the player to the store for a newer version. Its button only closes it with the content "debugAllowClosing".
class SoftForceUpdatePopup : public UI::Popup {
    DESCRIBED(SoftForceUpdatePopup, UI::Popup)

public:
    void OnClick();

protected:
    void CloseIfAllowed();
};

// The same for a version that can no longer be played, so the back key does not close it either.
class ForceUpdatePopup : public SoftForceUpdatePopup {
    DESCRIBED(ForceUpdatePopup, SoftForceUpdatePopup)

public:
    void BackButtonPress() override { CloseIfAllowed(); }
};
