#include "engine/input/ScreenKeyboard.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"

namespace {

PerRun<std::weak_ptr<ScreenKeyboard>> s_open;

void PassStrokes() {
    const std::shared_ptr<ScreenKeyboard> keyboard = s_open->lock();
    if (keyboard) {
        for (const InputEvent& stroke : Input::Typed()) {
            keyboard->Handle(stroke);
        }
    }
}

void TakeKeyboardWhileOpen() {
    const std::shared_ptr<ScreenKeyboard> keyboard = s_open->lock();
    Input::SetKeyboardTaken(keyboard && keyboard->IsActive());
}

const FrameHook s_take(FramePhase::Input, TakeKeyboardWhileOpen, -11);
const FrameHook s_pass(FramePhase::Input, PassStrokes, -9);

} // namespace

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(const std::string& text, int characterLimit) {
    if (const std::shared_ptr<ScreenKeyboard> earlier = s_open->lock()) {
        earlier->Close();
    }
    auto keyboard = std::make_shared<ScreenKeyboard>();
    keyboard->m_limit = characterLimit;
    keyboard->SetText(text);
    *s_open = keyboard;
    return keyboard;
}

void ScreenKeyboard::Close() {
    Finish(State::LostFocus);
}

std::string ScreenKeyboard::Text() const {
    return Utf8::Encode(m_text);
}

void ScreenKeyboard::SetText(const std::string& text) {
    if (text != Text()) {
        m_text.clear();
        m_caret = m_anchor = 0;
        Insert(text);
    }
}

void ScreenKeyboard::SetCharacterLimit(int limit) {
    m_limit = limit;
    if (limit > 0) {
        SetText(Utf8::TruncateUtf16(Text(), size_t(limit)));
    }
}

void ScreenKeyboard::SetCaret(int caret) {
    MoveCaret(caret, false);
}

void ScreenKeyboard::SelectAll() {
    m_anchor = 0;
    m_caret = m_text.size();
}

void ScreenKeyboard::MoveCaret(int caret, bool select) {
    m_caret = size_t(std::clamp(caret, 0, int(m_text.size())));
    if (!select) {
        m_anchor = m_caret;
    }
}

void ScreenKeyboard::Handle(const InputEvent& stroke) {
    if (!IsActive()) {
        return;
    }
    if (stroke.kind == InputEvent::Kind::Text) {
        Insert(stroke.text);
    } else {
        Press(stroke);
    }
}

void ScreenKeyboard::EraseSelection() {
    const size_t start = std::min(m_anchor, m_caret);
    m_text.erase(start, std::max(m_anchor, m_caret) - start);
    m_caret = m_anchor = start;
}

void ScreenKeyboard::Insert(const std::string& text) {
    EraseSelection();
    const size_t used = Utf8::Utf16Length(Text());
    const size_t room = m_limit > 0 ? size_t(m_limit) - std::min(used, size_t(m_limit)) : std::string::npos;
    const std::u32string added = Utf8::Decode(Utf8::TruncateUtf16(text, room));
    m_text.insert(m_caret, added);
    m_caret += added.size();
    m_anchor = m_caret;
}

void ScreenKeyboard::Press(const InputEvent& stroke) {
    const bool select = stroke.shift;
    // Without Shift, an arrow first lets go of the selection at its own end.
    const auto step = [&](int by) {
        if (HasSelection() && !select) {
            return MoveCaret(by < 0 ? SelectionStart() : SelectionEnd(), false);
        }
        MoveCaret(Caret() + by, select);
    };
    switch (stroke.key) {
        case InputKey::Enter: return Finish(State::Done);
        case InputKey::Back: return Finish(State::Canceled);
        case InputKey::Left: return step(-1);
        case InputKey::Right: return step(1);
        case InputKey::Home: return MoveCaret(0, select);
        case InputKey::End: return MoveCaret(int(m_text.size()), select);
        case InputKey::A:
            if (stroke.control) {
                SelectAll();
            }
            return;
        case InputKey::Backspace:
            if (HasSelection()) {
                EraseSelection();
            } else if (m_caret > 0) {
                m_text.erase(--m_caret, 1);
                m_anchor = m_caret;
            }
            return;
        case InputKey::Delete:
            if (HasSelection()) {
                EraseSelection();
            } else {
                m_text.erase(m_caret, 1);
            }
            return;
        default: return;
    }
}

void ScreenKeyboard::Finish(State status) {
    if (IsActive()) {
        m_status = status;
    }
}
