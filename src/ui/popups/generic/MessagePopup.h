#pragma once

#include "ui/popups/Popup.h"

// Shows the text ids "title", "message" and "message2". A message that is not given takes no room.
class MessagePopup : public UI::Popup {
    DESCRIBED(MessagePopup, UI::Popup)

public:
    void SetContent(const ContentTable& content) override;
    bool ShowPopupPreview(int state) override;

private:
    Ref<SceneObject> m_message;
    Ref<SceneObject> m_message2;
};
