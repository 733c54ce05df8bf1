/*
 * Keeps the answer in the input field itself: Setup writes the starting text there, and GetValue
 * and GetIntValue read what it holds when they are called.
 */
#include "ui/popups/generic/InputValuePopup.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/text/Label.h"

DESCRIBE(InputValuePopup) {
    FIELDS(InputField, Title);
    METHODS(OnCancelClick);
}

void InputValuePopup::SetContent(const ContentTable& content) {
    Super::SetContent(content);
    ApplySortingOverride();
}

void InputValuePopup::Setup(const std::string& text) {
    InputField->SetText(text);
}

void InputValuePopup::SetTitle(const std::string& text) {
    Title->SetText(text);
}

std::string InputValuePopup::GetValue() const {
    return InputField->Text();
}

int InputValuePopup::GetIntValue() const {
    return Strings::ParseInt(GetValue()).value_or(0);
}

void InputValuePopup::OnCancelClick() {
    // Emptied before Close, so that whatever runs on closing already finds the cancelled value.
    InputField->SetText({});
    Close();
}
