#pragma once

#include "engine/base/Vector.h"

struct SDL_Window;

namespace detail {

struct NativeSize {
    // In the units of the pointer's events.
    Vector2Int points{0, 0};
    Vector2Int pixels{0, 0};
};

// The size that the window really has, as the window system says. SDL takes a full-screen window to be as large as the
// display as soon as that is asked for, even where the window manager ignores the request.
NativeSize NativeWindowSize(SDL_Window* window);

} // namespace detail
