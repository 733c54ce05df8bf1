#pragma once

#include <string>
#include <utility>

#include "engine/base/Vector.h"

// The keys that the engine tells apart. Back is the phone's back key, and Escape on a keyboard.
enum class InputKey {
    None,
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    A = 'a',
    D = 'd',
    S = 's',
    Z = 'z',
};

// The key of a lower-case letter.
constexpr InputKey LetterKey(char letter) {
    return InputKey(letter);
}

// One thing that the player did. Positions are in screen pixels from the bottom-left corner.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

    static InputEvent PointerDown(Vector2 position) { return {Kind::PointerDown, position}; }
    static InputEvent PointerMove(Vector2 position) { return {Kind::PointerMove, position}; }
    static InputEvent PointerUp(Vector2 position) { return {Kind::PointerUp, position}; }
    static InputEvent Wheel(Vector2 notches) { return {Kind::Wheel, notches}; }
    static InputEvent KeyDown(InputKey key, bool shift = false, bool control = false) {
        return {Kind::KeyDown, {}, key, {}, shift, control};
    }
    static InputEvent KeyUp(InputKey key) { return {Kind::KeyUp, {}, key}; }
    static InputEvent Text(std::string text) { return {Kind::Text, {}, InputKey::None, std::move(text)}; }

    Kind kind = Kind::PointerMove;
    // For the wheel, how far it turned.
    Vector2 position{0};
    InputKey key = InputKey::None;
    std::string text;
    // Held with a key that went down.
    bool shift = false;
    bool control = false;
};
