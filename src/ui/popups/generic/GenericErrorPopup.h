#pragma once

#include "ui/popups/Popup.h"

class LocalizedRichText;

// Shows the text ids "title" and "message". An "argument" of the form "name,textId" fills that placeholder of the
// message with a translation, and a "count" of the form "name,number" with a number, whose word the language counts.
class GenericErrorPopup : public UI::Popup {
    DESCRIBED(GenericErrorPopup, UI::Popup)

public:
    void SetContent(const ContentTable& content) override;

private:
    Ref<LocalizedRichText> m_message;
    Ref<SceneObject> m_title;
};
