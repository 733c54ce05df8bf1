#include "engine/render/internal/GlContext.h"

#include "engine/render/Window.h"
#include "engine/render/internal/NativeWindowSize.h"

#include <SDL2/SDL.h>

#include <optional>
#include <string_view>

namespace detail {
namespace {

constexpr int OffScreenSide = 16;
// What the masks need.
constexpr int StencilBits = 8;

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
bool g_isShown = false;
bool g_hasStencil = false;
NativeSize g_windowSize;
int g_contextsMade = 0;

[[noreturn]] void Fail() {
    const std::string reason = SDL_GetError();
    GlContext::Close();
    throw GraphicsUnavailable(reason);
}

// What the desktop leaves free on the first display, or nothing where it does not say.
Vector2Int FreeAreaOfDisplay() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return {0, 0};
    return {area.w, area.h};
}

void Open(const char* driver, const std::string& title, Vector2Int size, Uint32 flags) {
    GlContext::Close();
    if (SDL_VideoInit(driver) != 0) Fail();
    const bool shown = (flags & SDL_WINDOW_HIDDEN) == 0;
    const Vector2Int asked = size;
    if (shown) size = Window::SizeOnDisplay(size, FreeAreaOfDisplay());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // With a stencil of its own a window can be drawn into directly, or else the picture is copied into it.
    for (const int stencil : {shown ? StencilBits : 0, 0}) {
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencil);
        g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL);
        if (g_window || stencil == 0) break;
    }
    if (!g_window) Fail();
    if (shown) {
        const Vector2Int least = glm::min(Window::SmallestSize(asked), size);
        SDL_SetWindowMinimumSize(g_window, least.x, least.y);
    }
    g_context = SDL_GL_CreateContext(g_window);
    if (!g_context) Fail();
    int stencil = 0;
    g_hasStencil = shown && SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil) == 0 && stencil >= StencilBits;
    ++g_contextsMade;
}

// Wayland's library prints a line of its own when it has no socket to try, so that the player would read two messages
// where one says it all. Then the other drivers are tried in SDL's order; null leaves the choice to SDL.
std::optional<std::string> DriversForAWindow() {
    const auto set = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    if (set("SDL_VIDEODRIVER") || set("WAYLAND_SOCKET") || set("XDG_RUNTIME_DIR") || (display && *display == '/'))
        return std::nullopt;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (std::string_view(SDL_GetVideoDriver(i)) == "wayland") continue;
        drivers += (drivers.empty() ? "" : ",") + std::string(SDL_GetVideoDriver(i));
    }
    return drivers;
}

} // namespace

void GlContext::OpenWindow(const std::string& title, Vector2Int size) {
    const std::optional<std::string> drivers = DriversForAWindow();
    Open(drivers ? drivers->c_str() : nullptr, title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // With no display SDL quietly falls back on a driver that shows nothing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("no display");
        Fail();
    }
    SDL_GL_SetSwapInterval(1);
    g_isShown = true;
    FollowWindowSize();
}

void GlContext::Require() {
    if (g_context) return;
    // SDL would turn Ctrl-C into a window event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Open("offscreen", "", {OffScreenSide, OffScreenSide}, SDL_WINDOW_HIDDEN);
}

void GlContext::Close() {
    if (g_context) SDL_GL_DeleteContext(g_context);
    if (g_window) SDL_DestroyWindow(g_window);
    SDL_VideoQuit();
    g_context = nullptr;
    g_window = nullptr;
    g_isShown = false;
    g_hasStencil = false;
}

bool GlContext::HasWindow() {
    return g_isShown;
}

bool GlContext::WindowHasStencil() {
    return g_isShown && g_hasStencil;
}

SDL_Window* GlContext::NativeWindow() {
    return g_window;
}

Vector2Int GlContext::DrawableSize() {
    return g_windowSize.pixels;
}

Vector2Int GlContext::WindowSize() {
    return g_windowSize.points;
}

void GlContext::FollowWindowSize() {
    if (g_window) g_windowSize = NativeWindowSize(g_window);
}

void GlContext::SwapBuffers() {
    SDL_GL_SwapWindow(g_window);
}

int GlContext::Generation() {
    return g_context ? g_contextsMade : 0;
}

} // namespace detail
