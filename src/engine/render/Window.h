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
    enum class Kind { Quit, PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Hidden, Shown, Exposed };

    Kind kind = Kind::Quit;
    // Pointer events: logical screen pixels from the lower left. Wheel: notches, up and right positive.
    Vector2 position{0, 0};
    // Text: what was typed, in UTF-8. Keys: the key's name ("Escape", "Backspace", "Return", "Left", "A").
    std::string text;
    // Keys: whether Shift or Control was held.
    bool shift = false;
    bool control = false;
};

// The desktop window. While one exists, every frame of the engine is drawn and shown in it: the logical screen,
// scaled to fit, with black bars. Without one the engine draws only on request, off screen.
class Window {
public:
    // Opening a window takes a tenth of a second or more with a software driver, and the game's first frames need not
    // wait for it: one opened aside opens on a thread of its own while they run undrawn.
    enum class Opening { Now, Aside };
    // Frames that may run undrawn while a window opens aside: those that load the first scenes and begin the login,
    // before anything moves of itself. Later ones wait for the window, so that no animation runs unseen.
    static constexpr int FramesWhileOpening = 5;

    // Throws GraphicsUnavailable, for a window opened aside from the first call that finds it could not open.
    Window(const std::string& title, Vector2Int size, bool fullscreen = false, Opening opening = Opening::Now);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether the window has opened, without waiting; it then belongs to the calling thread, which draws in it.
    bool IsOpen();
    // Whether the next frame is to be drawn: once the window has opened. Before that, the first frames run undrawn,
    // and the one after them waits until it has.
    bool DrawsNextFrame();
    // Whether a window has opened and been taken over, so that the desktop may be asked through its library.
    static bool IsAnyOpen();

    // What happened since the last call, and nothing while the window opens. F11 switches full screen and is not
    // reported.
    std::vector<WindowEvent> PollEvents();
    // Waits until the player does something, or at most so long.
    void WaitForEvent(double seconds);

    // The size in which a window that asks for `wanted` opens on a display whose free area is `room`: as asked where
    // that leaves a margin, else the largest of the same shape that does. A room of no size leaves it as asked.
    static Vector2Int SizeOnDisplay(Vector2Int wanted, Vector2Int room);
    // The least that the player can shrink the window to, of the same shape, where the game can still be read.
    static Vector2Int SmallestSize(Vector2Int wanted);

private:
    void ToggleFullscreen();

    bool m_isToBeFullscreen = false;
    int m_framesWhileOpening = 0;
};
