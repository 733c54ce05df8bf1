/*
 * Offers menu entries in two looks, green and red, which differ only in the template that they
 * pass to AddButton.
 */
#pragma once

#include "engine/base/Delegate.h"
#include "ui/tooltips/ToolTip.h"

class Button;

// A small menu. Each button closes it, and then calls back.
class ButtonToolTip : public ToolTip {
    DESCRIBED(ButtonToolTip, ToolTip)

public:
    void AddGreenButton(const std::string& textId, Delegate<> callback) { AddButton(m_greenButton, textId, callback); }
    void AddRedButton(const std::string& textId, Delegate<> callback) { AddButton(m_redButton, textId, callback); }

private:
    void OnStart() override;
    void AddButton(const Ref<Button>& original, const std::string& textId, const Delegate<>& callback);

    // The parent of the copied buttons.
    Ref<Transform> m_buttonContainer;
    // Both templates are hidden in OnStart and copied for each entry, so either can be used more
    // than once.
    Ref<Button> m_greenButton;
    Ref<Button> m_redButton;
};
