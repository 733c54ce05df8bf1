#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Label;

// A test scene for emoji in the chat's input: what is written there shows in the label, and "\U0001F600" in a text
// stands for the character of that code point.
class Emojitest : public Behaviour {
    DESCRIBED(Emojitest, Behaviour)

public:
    // Opens the chat's input as a player with a picture and a nick would see it.
    void OpenInput();
    // Each "\U" and eight hexadecimal digits becomes its character; a code point that is no character stays as written.
    static std::string DecodeUTF16(const std::string& text);

private:
    Ref<Label> m_text;
};
