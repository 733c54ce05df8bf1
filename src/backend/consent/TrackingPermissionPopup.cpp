/*
 * Wires the two buttons to the caller's delegates; declining runs its delegate first and then
 * closes the popup.
 */
#include "backend/consent/TrackingPermissionPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(TrackingPermissionPopup) {
    FIELDS(m_acceptButton, m_closeButton);
}

void TrackingPermissionPopup::Setup(Delegate<> onAccept, Delegate<> onDecline) {
    m_acceptButton->Clicks().Subscribe(this, [onAccept] { onAccept(); });
    m_closeButton->Clicks().Subscribe(this, [this, onDecline] {
        onDecline();
        Close();
    });
}
