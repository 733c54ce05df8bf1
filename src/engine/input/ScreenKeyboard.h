#pragma once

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
    void SetCaret(int caret);

    void Handle(const InputEvent& stroke);

private:
    void Insert(const std::string& text);
    void Press(InputKey key);
    void Finish(State status);

    std::u32string m_text;
    size_t m_caret = 0;
    int m_limit = 0;
    State m_status = State::Visible;
};
