#pragma once

#include "ui/popups/Popup.h"

// A popup with one button: the first beneath it. Unless that is given an action, it closes the popup.
class ButtonCallbackPopup : public UI::Popup {
    DESCRIBED(ButtonCallbackPopup, UI::Popup)

public:
    void SetContent(const ContentTable& content) override;
    void SetButtonsInteractable(bool interactable) override;
    // The action decides whether to close.
    void SetButtonAction(const Delegate<>& action);
    // For buttons wired in data: runs the callback or, without one, closes.
    void ButtonClicked();

    Delegate<> callback;

private:
    bool m_actionAdded = false;
};

// A one-button popup to start new ones from.
class TemplatePopup : public ButtonCallbackPopup {
    DESCRIBED(TemplatePopup, ButtonCallbackPopup)
};
