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

    static bool HasWindow();
    // Whether the window's own picture can take the masks, so that the game may draw into it directly.
    static bool WindowHasStencil();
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
