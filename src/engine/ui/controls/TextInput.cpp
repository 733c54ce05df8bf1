/*
 * Carries text between the stored string, its label and a screen keyboard that is held only while
 * editing, so a non-null m_keyboard is what editing means throughout. BeginEditing opens it,
 * OnFrame copies its text and caret each frame, and EndEditing lets it go and reports the outcome.
 * Each of these text changes passes through SetText, which notifies only when the stored text
 * differs. AfterChildren draws the caret or the selection over the label, while ShowText and
 * ShowCounter keep the other parts in step.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/base/Utf8.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/Pointer.h"
#include "engine/ui/text/Label.h"

namespace {

constexpr double BlinkSeconds = 1;
// In ems from the foot of the caret.
constexpr Rect CaretShape{-0.035f, -0.2f, 0.07f, 1.13f};

} // namespace

DESCRIBE(TextInput) {
    OPTIONAL_FIELDS(m_label, m_placeholder, m_counter);
    FIELDS(m_text, m_limit, m_selectOnFocus, m_onChange, m_onEndEdit, m_selectionColor, m_counterFullColor);
    METHODS(SetText, BeginEditing);
}

void TextInput::SetText(const std::string& text) {
    const std::string before = m_text;
    SetTextWithoutNotify(text);
    // The comparison uses the stored text, since the limit may have cut the argument: with a limit
    // of 3, setting "abcd" over "abc" changes nothing. The copy gives both notifications the same
    // text even if a listener of the first sets another.
    if (const std::string now = m_text; now != before) {
        m_onChange.Invoke(now);
        m_valueChanged(now);
    }
}

void TextInput::SetTextWithoutNotify(const std::string& text) {
    m_text = Utf8::Encode(Utf8::Decode(m_limit > 0 ? Utf8::TruncateUtf16(text, size_t(m_limit)) : text));
    // The keyboard must get the text as stored, or OnFrame would bring the uncut text back on the
    // next frame.
    if (m_keyboard) {
        m_keyboard->SetText(m_text);
    }
    ShowText();
}

void TextInput::SetCharacterLimit(int limit) {
    m_limit = limit;
    if (m_keyboard) {
        m_keyboard->SetCharacterLimit(limit);
    }
    // Setting the text again applies the new limit to what is already there, and notifies if that
    // shortens it.
    SetText(m_text);
}

void TextInput::SetCountedLimit(int limit) {
    m_countedLimit = limit;
    ShowCounter();
}

Ref<Label> TextInput::TextLabel() const {
    if (m_label) {
        return m_label;
    }
    // The placeholder may be a label too, and taking it would write the player's text into the
    // hint.
    for (const Ref<Label>& label : GetComponentsInChildren<Label>(Inactive::Include)) {
        if (label != m_placeholder) {
            return label;
        }
    }
    throw MissingReference(GetSceneObject()->Path() + " is a text input without a label");
}

void TextInput::BeginEditing() {
    if (m_keyboard || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    m_comingIn = !CanBeUsed();
    Pointer::Select(GetSceneObject());
    // EndEditing puts this back when the keyboard was canceled, because OnFrame overwrites m_text
    // during the editing.
    m_textBeforeEditing = m_text;
    m_keyboard = ScreenKeyboard::Open(m_text, m_limit);
    if (m_selectOnFocus) {
        m_keyboard->SelectAll();
    }
    m_blinkFrom = Time::UnscaledNow();
    Canvas::Repaint();
    ShowCounter();
    m_editBegan();
}

void TextInput::EndEditing() {
    // The member is emptied before anything else, so a call that comes back here from a listener
    // finds no keyboard and returns, and each editing ends once. It also keeps SetText below from
    // writing to the keyboard that has just closed.
    const std::shared_ptr<ScreenKeyboard> keyboard = std::exchange(m_keyboard, nullptr);
    if (!keyboard) {
        return;
    }
    Canvas::Repaint();
    SetText(keyboard->Status() == ScreenKeyboard::State::Canceled ? m_textBeforeEditing : keyboard->Text());
    ShowCounter();
    // A copy, so that the end listeners still get the entered text when a submit listener clears
    // the field.
    const std::string text = m_text;
    if (keyboard->Status() == ScreenKeyboard::State::Done) {
        m_submitted(text);
    } else if (keyboard->Status() == ScreenKeyboard::State::Canceled) {
        m_canceled();
    }
    m_onEndEdit.Invoke(text);
    m_editEnded(text);
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!m_keyboard) {
        BeginEditing();
        return;
    }
    const Ref<Label> label = TextLabel();
    m_keyboard->SetCaret(label->CaretAt(label->GetRect()->ScreenToLocal(event.position)));
}

void TextInput::OnDeselect() {
    Super::OnDeselect();
    EndEditing();
}

void TextInput::OnEnable() {
    Super::OnEnable();
    ShowText();
    ShowCounter();
}

void TextInput::OnDisable() {
    m_keyboard = nullptr;
    ShowCounter();
    Super::OnDisable();
}

void TextInput::OnFrame() {
    if (!m_keyboard) {
        return;
    }
    // This can only turn from true to false. Once the field has been usable, losing that ends the
    // editing, whereas before then being active and interactable is enough.
    m_comingIn = m_comingIn && !CanBeUsed();
    const bool usable = CanBeUsed() || (m_comingIn && IsActiveAndEnabled() && IsInteractable());
    if (m_keyboard->IsActive() && usable) {
        SetText(m_keyboard->Text());
        if (m_keyboard->Caret() != m_shownCaret || m_keyboard->SelectionStart() != m_shownAnchor) {
            m_shownCaret = m_keyboard->Caret();
            m_shownAnchor = m_keyboard->SelectionStart();
            // Restarting the blink keeps the caret visible while it moves.
            m_blinkFrom = Time::UnscaledNow();
        }
    } else {
        EndEditing();
    }
}

void TextInput::AfterChildren(DrawList& list) {
    if (!m_keyboard) {
        return;
    }
    // The caret blinks.
    Canvas::Repaint();
    const Ref<Label> label = TextLabel();
    const float size = label->ShownFontSize();
    list.SetMaterial(nullptr);
    if (m_keyboard->HasSelection()) {
        DrawSelection(list, *label, size);
        return;
    }
    // The caret shows for the first half of each second: 2.3 seconds after the last change leaves
    // 0.3 and draws it, 2.7 leaves 0.7 and does not.
    if (std::fmod(Time::UnscaledNow() - m_blinkFrom, BlinkSeconds) > BlinkSeconds / 2) {
        return;
    }
    // The caret's place is known in the label's space, but the list is drawn in this object's, and
    // the label may be moved or scaled against it. World space links the two.
    const Vector3 footInWorld = label->GetTransform()->TransformPoint({label->CaretPosition(m_keyboard->Caret()), 0});
    const Vector2 foot(GetTransform()->InverseTransformPoint(footInWorld));
    list.AddRect(nullptr, Rect::FromMinMax(foot + CaretShape.Min() * size, foot + CaretShape.Max() * size),
                 {0, 0, 1, 1}, label->GetColor());
}

// A box for each selected letter, so that a selection that runs over lines or against the writing still covers
// just its letters.
void TextInput::DrawSelection(DrawList& list, const Label& label, float size) const {
    const auto local = [&](int caret) {
        const Vector3 inWorld = label.GetTransform()->TransformPoint({label.CaretPosition(caret), 0});
        return Vector2(GetTransform()->InverseTransformPoint(inWorld));
    };
    // Letter n lies between the carets n and n + 1, so a selection from 2 to 5 draws boxes for the
    // letters 2, 3 and 4.
    for (int letter = m_keyboard->SelectionStart(); letter < m_keyboard->SelectionEnd(); ++letter) {
        const Vector2 from = local(letter);
        Vector2 to = local(letter + 1);
        if (std::abs(to.y - from.y) > size / 2) {
            // The letter ends its line.
            continue;
        }
        const float left = std::min(from.x, to.x);
        const float right = std::max(from.x, to.x);
        list.AddRect(
            nullptr,
            Rect::FromMinMax({left, from.y + CaretShape.Min().y * size}, {right, from.y + CaretShape.Max().y * size}),
            {0, 0, 1, 1}, m_selectionColor);
    }
}

void TextInput::ShowCounter() {
    if (!m_counter) {
        return;
    }
    // The colour is read once, before this method first changes it. Read later, it could be the
    // full colour, and the counter would never change back.
    if (!m_counterColor) {
        m_counterColor = m_counter->GetColor();
    }
    // With a character limit of 20 and a counted limit of 12, twelve units show as "12/12" in the
    // full colour although more can still be typed.
    const int limit = m_countedLimit > 0 ? m_countedLimit : m_limit;
    m_counter->GetSceneObject()->SetActive(m_keyboard != nullptr && limit > 0);
    if (!m_keyboard || limit <= 0) {
        return;
    }
    const size_t used = Utf8::Utf16Length(m_keyboard->Text());
    m_counter->SetText(std::to_string(used) + "/" + std::to_string(limit));
    m_counter->SetColor(used >= size_t(limit) ? m_counterFullColor : *m_counterColor);
}

void TextInput::ShowText() {
    if (m_keyboard) {
        ShowCounter();
    }
    const Ref<Label> label = TextLabel();
    label->SetRich(false);
    label->SetText(m_text);
    if (m_placeholder) {
        m_placeholder->SetEnabled(m_text.empty());
    }
}
