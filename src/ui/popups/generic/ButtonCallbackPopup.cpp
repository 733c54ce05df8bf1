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

void ButtonCallbackPopup::OnAppeared() {
    Super::OnAppeared();
    if (const Ref<Button> button = GetComponentInChildren<Button>(); button && !m_actionAdded) {
        button->OnClick().Add(this, &Popup::Close);
    }
}

void ButtonCallbackPopup::ButtonClicked() {
    callback ? callback() : Close();
}
