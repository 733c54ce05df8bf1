#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

struct WindowEvent;

// The pointer and the keys as they stand this frame. There is one pointer: the mouse, or the first finger down.
namespace Input {

// Queues an event for the coming frames. The pointer goes down or up at most once a frame, so no tap is too quick to
// see.
void Post(InputEvent event);
// Takes the pointer and key events, and ignores the others.
void Post(const WindowEvent& event);
void PostTap(Vector2 position);
void PostKeyPress(InputKey key);
// A key by the name that a keyboard gives it, such as "Escape", "Space" or "K"; None for one that is not told apart.
InputKey KeyNamed(const std::string& name);
bool HasPendingEvents();

Vector2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();
Vector2 WheelTurn();

bool KeyHeld(InputKey key);
bool KeyWentDown(InputKey key);
bool KeyWentUp(InputKey key);

// This frame's text and key strokes, repeats included, in the order typed.
const std::vector<InputEvent>& Typed();

// Whoever edits text takes the keyboard, and then no key is reported to the rest of the game: Escape ends the editing
// without also closing the popup.
void SetKeyboardTaken(bool taken);
bool KeyboardTaken();

} // namespace Input
