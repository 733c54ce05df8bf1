/*
 * Gives the popup's button its action: SetButtonAction adds one, and if none was added by the time
 * the buttons become interactable, Close is added instead. A button wired to ButtonClicked goes by
 * the callback field, which is separate from those actions.
 */
#include "ui/popups/generic/ButtonCallbackPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(ButtonCallbackPopup) {
    METHODS(ButtonClicked);
}

DESCRIBE(TemplatePopup) {}

void ButtonCallbackPopup::SetContent(const ContentTable& content) {
    Super::SetContent(content);
    ApplySortingOverride();
}

void ButtonCallbackPopup::SetButtonAction(const Delegate<>& action) {
    GetComponentInChildren<Button>()->OnClick().Add(action);
    m_actionAdded = true;
}

// The button wakes a little before the popup has appeared, and must work from then on.
void ButtonCallbackPopup::SetButtonsInteractable(bool interactable) {
    Super::SetButtonsInteractable(interactable);
    // SetButtonAction sets m_actionAdded, so waking the buttons again does not add a second Close.
    if (interactable && !m_actionAdded && GetComponentInChildren<Button>()) {
        SetButtonAction({this, &Popup::Close});
    }
}

void ButtonCallbackPopup::ButtonClicked() {
    callback ? callback() : Close();
}
