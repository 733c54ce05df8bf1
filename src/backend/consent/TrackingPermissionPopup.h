#pragma once

#include "ui/popups/Popup.h"

class Button;

// Explains tracking before the device asks about it.
class TrackingPermissionPopup : public UI::Popup {
    DESCRIBED(TrackingPermissionPopup, UI::Popup)

public:
    // Declining closes it; after accepting, the caller does.
    void Setup(Delegate<> onAccept, Delegate<> onDecline);

private:
    Ref<Button> m_acceptButton;
    Ref<Button> m_closeButton;
};
