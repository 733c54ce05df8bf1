/*
 * Wires the button to the popup that encloses it.
 */
#include "ui/popups/PopupCloseButton.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "ui/popups/Popup.h"

DESCRIBE(PopupCloseButton) {}

void PopupCloseButton::OnEnable() {
    const Ref<Button> button = GetComponent<Button>();
    const Ref<UI::Popup> popup = GetComponentInParent<UI::Popup>();
    if (button && popup) {
        // Cleared first, so enabling it again does not add a second Close.
        button->OnClick().ClearListeners();
        button->OnClick().Add(popup, &UI::Popup::Close);
    }
}
