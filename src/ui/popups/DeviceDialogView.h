#pragma once

#include "engine/device/IDevice.h"
#include "engine/scene/Behaviour.h"

class Button;
class Font;
class Label;

// Draws the dialogs that a phone would show by itself, over everything else. Its buttons are named Button0, Button1...
// and its links Link0, Link1...
class DeviceDialogView : public Behaviour {
    DESCRIBED(DeviceDialogView, Behaviour)

public:
    // The back key picks the open dialog's last button, its "cancel", when there is a choice. A lone button may be an
    // agreement, so it waits for a tap.
    static void AnswerBack();
    // While a page opened from the dialog is read, the dialog stands aside and the keys are the page's.
    bool IsSetAside() const { return m_setAside; }

private:
    void OnStart() override;
    void Refresh();
    void AddButtons(const DeviceDialog& dialog, Transform* row) const;
    void AddLinks(const DeviceDialog& dialog, Transform* column);
    void ShowPageOrWhereItIs(const std::string& title, const std::string& message, const std::string& url);
    void ShowNotOpened(const std::string& message, const std::string& url) const;

    Ref<SceneObject> m_dialogTemplate;
    // The first button is the one that goes ahead.
    Ref<Button> m_firstButtonTemplate;
    Ref<Button> m_buttonTemplate;
    Ref<Button> m_linkTemplate;
    Ref<Font> m_font;
    Ref<SceneObject> m_shown;
    bool m_setAside = false;
};
