#pragma once

#include "ui/popups/Popup.h"

// Shows the text ids "title", "message" and "message2". A message that is not given takes no room.
class MessagePopup : public UI::Popup {
    DESCRIBED(MessagePopup, UI::Popup)

public:
    void SetContent(const ContentTable& content) override;
    bool ShowPopupPreview(int state) override;
    // The three sign-in results, for the screenshot tool.
    void ShowPreviewOne() { ShowPopupPreview(0); }
    void ShowPreviewTwo() { ShowPopupPreview(1); }
    void ShowPreviewThree() { ShowPopupPreview(2); }

private:
    Ref<SceneObject> m_message;
    Ref<SceneObject> m_message2;
};
