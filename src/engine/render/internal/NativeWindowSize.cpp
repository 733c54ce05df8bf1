#include "engine/render/internal/NativeWindowSize.h"

// On its own, since the X headers' names would clash with the engine's.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace detail {

NativeSize NativeWindowSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0)
        return {{attributes.width, attributes.height}, {attributes.width, attributes.height}};
#endif
    NativeSize size;
    SDL_GetWindowSize(window, &size.points.x, &size.points.y);
    SDL_GL_GetDrawableSize(window, &size.pixels.x, &size.pixels.y);
    return size;
}

} // namespace detail
