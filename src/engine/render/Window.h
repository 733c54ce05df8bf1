#pragma once

#include "engine/base/Vector.h"

#include <stdexcept>
#include <string>
#include <vector>

// Thrown when there is no OpenGL ES 3 to draw with. Its text is meant for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    explicit GraphicsUnavailable(const std::string& reason);
};

// Something the player did to the window.
struct WindowEvent {
    enum class Kind { Quit, PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Hidden, Shown };

    Kind kind = Kind::Quit;
    // Pointer events: logical screen pixels from the lower left. Wheel: notches, up and right positive.
    Vector2 position{0, 0};
    // Text: what was typed, in UTF-8. Keys: the key's name ("Escape", "Backspace", "Return", "Left", "A").
    std::string text;
};

// The desktop window. While one exists, every frame of the engine is drawn and shown in it: the logical screen,
// scaled to fit, with black bars. Without one the engine draws only on request, off screen.
class Window {
public:
    // Throws GraphicsUnavailable.
    Window(const std::string& title, Vector2Int size, bool fullscreen = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // What happened since the last call. F11 switches full screen and is not reported.
    std::vector<WindowEvent> PollEvents();

private:
    void ToggleFullscreen();
};
