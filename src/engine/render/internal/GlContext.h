#pragma once

#include "engine/base/Vector.h"

#include <string>

struct SDL_Window;

namespace detail {

// The process's one OpenGL ES 3 context: a window's, or else an off-screen one that is made when first needed.
// It holds nothing of the game, so it outlives a run of the engine.
class GlContext {
public:
    // Both throw GraphicsUnavailable.
    static void OpenWindow(const std::string& title, Vector2Int size);
    static void Require();
    static void Close();

    // Opens a window on a thread of its own, since that takes a while, and returns at once. Nothing else may ask
    // the window's library anything until the window has been taken over.
    static void BeginOpeningWindow(const std::string& title, Vector2Int size);
    static bool IsWindowOpening();
    static bool HasWindowOpened();
    // Waits until the window has opened, if it is opening, and makes its context the calling thread's. Throws
    // GraphicsUnavailable where it could not open.
    static void TakeOpenedWindow();

    static bool HasWindow();
    // Whether the window's own picture can take the masks, so that the game may draw into it directly.
    static bool WindowHasStencil();
    // Whether the window's picture is still there to draw over after it has been shown, so that a frame may paint
    // only what has changed.
    static bool WindowKeepsItsPicture();
    static SDL_Window* NativeWindow();
    // The window's size in pixels, and in the units of the pointer's events, as last followed.
    static Vector2Int DrawableSize();
    static Vector2Int WindowSize();
    // Asks the window system again; after anything that may have changed the window.
    static void FollowWindowSize();
    static void SwapBuffers();

    // Tells one context from the next; 0 while there is none.
    static int Generation();
};

} // namespace detail
