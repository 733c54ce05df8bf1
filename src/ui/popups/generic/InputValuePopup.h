#pragma once

#include "ui/popups/Popup.h"

class Label;
class TextInput;

// Asks for a line of text. Read it in a close action; after a cancel it is empty.
class InputValuePopup : public UI::Popup {
    DESCRIBED(InputValuePopup, UI::Popup)

public:
    // Takes a sorting override, to ask over the testers' tools.
    void SetContent(const ContentTable& content) override;
    void Setup(const std::string& text);
    void Setup(int value) { Setup(ToText(value)); }
    // Shown as it is, not translated.
    void SetTitle(const std::string& text);
    std::string GetValue() const;
    // 0 when it is no number.
    int GetIntValue() const;
    void OnCancelClick();
    bool SupportsLocalizationScreenshots() const override { return false; }

    Ref<TextInput> InputField;

private:
    Ref<Label> Title;
};
