#include "engine/render/internal/GlContext.h"

#include "engine/render/Window.h"
#include "engine/render/internal/NativeWindowSize.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace detail {
namespace {

constexpr int OffScreenSide = 16;
// What the masks need.
constexpr int StencilBits = 8;

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
bool g_isShown = false;
bool g_hasStencil = false;
bool g_keepsBackBuffer = false;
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

struct Opened {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool hasStencil = false;

    // Where opening fails, what was opened goes with the video driver, and the reason is thrown.
    [[noreturn]] void Fail() const {
        const std::string reason = SDL_GetError();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_VideoQuit();
        throw GraphicsUnavailable(reason);
    }
};

// Touches none of the context's own state, so that a window may open on another thread while the game runs; the
// caller closes what was open before.
Opened Open(const char* driver, const std::string& title, Vector2Int size, Uint32 flags) {
    Opened opened;
    if (SDL_VideoInit(driver) != 0) opened.Fail();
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
        opened.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         flags | SDL_WINDOW_OPENGL);
        if (opened.window || stencil == 0) break;
    }
    if (!opened.window) opened.Fail();
    if (shown) {
        const Vector2Int least = glm::min(Window::SmallestSize(asked), size);
        SDL_SetWindowMinimumSize(opened.window, least.x, least.y);
    }
    opened.context = SDL_GL_CreateContext(opened.window);
    if (!opened.context) opened.Fail();
    int stencil = 0;
    opened.hasStencil = shown && SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil) == 0 && stencil >= StencilBits;
    return opened;
}

void Use(const Opened& opened) {
    g_window = opened.window;
    g_context = opened.context;
    g_hasStencil = opened.hasStencil;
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

// The graphics driver keeps blocks of its own for each thread that has used a context, and lets go of them neither
// when the thread ends nor when it is unloaded, so that the leak checker could no longer tell that they were the
// driver's and would blame the game.
struct DriverMemory {
#if __has_feature(address_sanitizer)
    __lsan::ScopedDisabler disabler;
#endif
};

// A window opening on a thread of its own, which hands it over once done; the context is current on no thread then.
// The thread is one of SDL's, which lets go of what SDL keeps for each thread when it ends.
struct Opening {
    std::string title;
    Vector2Int size;
    SDL_Thread* thread = nullptr;
    std::atomic<bool> isDone = false;
    Opened opened;
    std::exception_ptr failure;

    void Join() {
        if (thread) SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
    }
};

std::unique_ptr<Opening> g_opening;

int OpenAside(void* data) {
    [[maybe_unused]] const DriverMemory driverMemory;
    Opening& opening = *static_cast<Opening*>(data);
    const std::string& title = opening.title;
    const Vector2Int size = opening.size;
    try {
        const std::optional<std::string> drivers = DriversForAWindow();
        opening.opened =
            Open(drivers ? drivers->c_str() : nullptr, title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // With no display SDL quietly falls back on a driver that shows nothing.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_SetError("no display");
            opening.opened.Fail();
        }
        SDL_GL_MakeCurrent(opening.opened.window, nullptr);
    } catch (...) {
        opening.failure = std::current_exception();
    }
    opening.isDone.store(true, std::memory_order_release);
    return 0;
}

// Whether the window's back buffer still holds the last picture after a swap, as where the swap copies it to the
// window rather than trading buffers: two pictures in turn, of a single pixel near black that nobody can tell from the
// black of a window that is opening, must each be found there after their swap.
bool KeepsBackBuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    bool kept = true;
    for (const uint8_t mark : {1, 2}) {
        glClearColor(0, 0, static_cast<float>(mark) / 255, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(g_window);
        std::array<uint8_t, 4> pixel{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        kept = kept && pixel[2] == mark && pixel[0] == 0 && pixel[1] == 0;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return kept;
}

} // namespace

void GlContext::BeginOpeningWindow(const std::string& title, Vector2Int size) {
    Close();
    g_opening = std::make_unique<Opening>();
    g_opening->title = title;
    g_opening->size = size;
    g_opening->thread = SDL_CreateThread(OpenAside, "window", g_opening.get());
    if (!g_opening->thread) OpenAside(g_opening.get());
}

bool GlContext::IsWindowOpening() {
    return g_opening != nullptr;
}

bool GlContext::HasWindowOpened() {
    return g_opening && g_opening->isDone.load(std::memory_order_acquire);
}

void GlContext::TakeOpenedWindow() {
    if (!g_opening) return;
    const std::unique_ptr<Opening> opening = std::move(g_opening);
    opening->Join();
    if (opening->failure) std::rethrow_exception(opening->failure);
    Use(opening->opened);
    if (SDL_GL_MakeCurrent(g_window, g_context) != 0) Fail();
    SDL_GL_SetSwapInterval(1);
    g_isShown = true;
    FollowWindowSize();
    g_keepsBackBuffer = KeepsBackBuffer();
}

void GlContext::OpenWindow(const std::string& title, Vector2Int size) {
    BeginOpeningWindow(title, size);
    TakeOpenedWindow();
}

// Drawing before a window that is opening has done so waits for it.
void GlContext::Require() {
    TakeOpenedWindow();
    if (g_context) return;
    // SDL would turn Ctrl-C into a window event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Close();
    Use(Open("offscreen", "", {OffScreenSide, OffScreenSide}, SDL_WINDOW_HIDDEN));
}

void GlContext::Close() {
    if (g_opening) {
        const std::unique_ptr<Opening> opening = std::move(g_opening);
        opening->Join();
        if (!opening->failure) Use(opening->opened);
    }
    if (g_context) SDL_GL_DeleteContext(g_context);
    if (g_window) SDL_DestroyWindow(g_window);
    SDL_VideoQuit();
    g_context = nullptr;
    g_window = nullptr;
    g_isShown = false;
    g_hasStencil = false;
    g_keepsBackBuffer = false;
}

bool GlContext::HasWindow() {
    return g_isShown;
}

bool GlContext::WindowKeepsItsPicture() {
    return g_isShown && g_keepsBackBuffer;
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
