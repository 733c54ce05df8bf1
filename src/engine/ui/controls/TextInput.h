#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/reflect/CallList.h"
#include "engine/ui/controls/Selectable.h"

class Label;
class ScreenKeyboard;

// A field that the player types in. A tap starts the editing, with the caret at the end or, where the field asks for
// it, with all of the text selected so that typing replaces it; a tap inside then places the caret, Shift with the
// arrows, Home and End selects, and Ctrl+A selects all. Enter or a tap elsewhere ends it, and Escape ends it and brings
// back the earlier text. Its label never obeys tags. A counter, where there is one, shows how much of the limit is
// used while the player types.
class TextInput : public Selectable, public IClickListener {
    DESCRIBED(TextInput, Selectable)

public:
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In UTF-16 units; 0 is none.
    int CharacterLimit() const { return m_limit; }
    void SetCharacterLimit(int limit);
    // What the counter counts against, for an owner that keeps the text shorter than the keys may make it; 0 is the
    // character limit.
    void SetCountedLimit(int limit);

    // Unless set, the first label beneath its object.
    Ref<Label> TextLabel() const;
    const Ref<Graphic>& Placeholder() const { return m_placeholder; }

    bool IsEditing() const { return m_keyboard != nullptr; }
    // Asked while the field cannot take the pointer yet, as while its popup comes in, it takes the keys at once.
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
    void ShowCounter();
    void DrawSelection(DrawList& list, const Label& label, float size) const;

    Ref<Label> m_label;
    Ref<Graphic> m_placeholder;
    Ref<Label> m_counter;
    Color m_selectionColor{0.22f, 0.6f, 0.86f, 0.35f};
    Color m_counterFullColor{0.78f, 0.2f, 0.16f, 1};
    // The counter's own colour, for when it is not full.
    std::optional<Color> m_counterColor;
    // The caret shows at once after each change, and then blinks.
    double m_blinkFrom = 0;
    int m_shownCaret = -1;
    int m_shownAnchor = -1;
    // Editing began before the field could take the pointer.
    bool m_comingIn = false;
    std::string m_text;
    int m_limit = 0;
    int m_countedLimit = 0;
    bool m_selectOnFocus = false;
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
