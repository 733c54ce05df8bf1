#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/input/InputEvent.h"

// One round of text entry. On a phone it would be the on-screen keyboard; on a desktop it listens to the real one,
// where Enter finishes and Escape cancels. Only one is open at a time, and dropping the last handle closes it.
class ScreenKeyboard {
public:
    enum class State { Visible, Done, Canceled, LostFocus };

    // The limit counts UTF-16 units; 0 is none.
    static std::shared_ptr<ScreenKeyboard> Open(const std::string& text = "", int characterLimit = 0);

    State Status() const { return m_status; }
    bool IsActive() const { return m_status == State::Visible; }
    // Ends an open keyboard as having lost the focus.
    void Close();

    std::string Text() const;
    void SetText(const std::string& text);
    void SetCharacterLimit(int limit);

    // How many code points lie before the caret.
    int Caret() const { return int(m_caret); }
    // Moves the caret and leaves nothing selected.
    void SetCaret(int caret);
    // The selected code points run from the anchor to the caret, whichever comes first; typing replaces them.
    int SelectionStart() const { return int(std::min(m_anchor, m_caret)); }
    int SelectionEnd() const { return int(std::max(m_anchor, m_caret)); }
    bool HasSelection() const { return m_anchor != m_caret; }
    void SelectAll();

    void Handle(const InputEvent& stroke);

private:
    void Insert(const std::string& text);
    void EraseSelection();
    // With Shift the anchor stays, and the selection grows or shrinks.
    void MoveCaret(int caret, bool select);
    void Press(const InputEvent& stroke);
    void Finish(State status);

    std::u32string m_text;
    size_t m_caret = 0;
    size_t m_anchor = 0;
    int m_limit = 0;
    State m_status = State::Visible;
};
