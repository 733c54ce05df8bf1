#pragma once

#include <memory>
#include <string>

#include "engine/reflect/CallList.h"
#include "engine/ui/controls/Selectable.h"

class Label;
class ScreenKeyboard;

// A field that the player types in. A tap starts the editing; Enter or a tap elsewhere ends it, and Escape ends it and
// brings back the earlier text. Its label never obeys tags.
class TextInput : public Selectable, public IClickListener {
    DESCRIBED(TextInput, Selectable)

public:
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In UTF-16 units; 0 is none.
    int CharacterLimit() const { return m_limit; }
    void SetCharacterLimit(int limit);

    // Unless set, the first label beneath its object.
    Ref<Label> TextLabel() const;
    const Ref<Graphic>& Placeholder() const { return m_placeholder; }

    bool IsEditing() const { return m_keyboard != nullptr; }
    void BeginEditing();
    void EndEditing();

    Signal<const std::string&>& ValueChanged() { return m_valueChanged; }
    Signal<>& EditBegan() { return m_editBegan; }
    // However it ended.
    Signal<const std::string&>& EditEnded() { return m_editEnded; }
    // By Enter only, before EditEnded.
    Signal<const std::string&>& Submitted() { return m_submitted; }
    // By Escape only, once the earlier text is back, before EditEnded.
    Signal<>& Canceled() { return m_canceled; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void AfterChildren(DrawList& list) override;

private:
    void ShowText();

    Ref<Label> m_label;
    Ref<Graphic> m_placeholder;
    std::string m_text;
    int m_limit = 0;
    CallList m_onChange;
    CallList m_onEndEdit;

    std::shared_ptr<ScreenKeyboard> m_keyboard;
    std::string m_textBeforeEditing;
    Signal<const std::string&> m_valueChanged;
    Signal<> m_editBegan;
    Signal<const std::string&> m_editEnded;
    Signal<const std::string&> m_submitted;
    Signal<> m_canceled;
};
