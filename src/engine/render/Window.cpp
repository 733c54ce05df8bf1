/*
 * Turns SDL's event queue into the game's own window events and keeps track of a window that may
 * still be opening. The window itself is held by detail::GlContext; a Window adds only a pending
 * wish for full screen and a count of undrawn frames. Most calls go through IsOpen first, which
 * takes over a window that has finished opening and then carries out that wish. Polled events pass
 * through Translate, which places pointer positions on the logical screen or drops what the game
 * has no use for.
 */
#include "engine/render/Window.h"

#include "engine/render/Screen.h"
#include "engine/render/internal/GlContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

namespace {

using Kind = WindowEvent::Kind;

// Of the display's free area, so that the window's frame and title stay in sight.
constexpr float MostOfDisplay = 0.9f;
// Below this height the game's smallest texts cannot be read.
constexpr int SmallestHeight = 270;

// Neither side falls below one pixel, however small the scale.
Vector2Int Scaled(Vector2Int size, float scale) {
    return glm::max(Vector2Int(glm::round(Vector2(size) * scale)), Vector2Int(1));
}

// SDL counts y from the top, so it is turned over here, and the half aims at the pixel's centre:
// in a window 600 high, y = 0 becomes 599.5. Nothing is clamped, so a pointer over the black bars
// gives a position below zero or beyond Screen::Size().
Vector2 ToLogical(int x, int y) {
    const Vector2Int size = detail::GlContext::WindowSize();
    const Rect area = Screen::FitInto(size);
    const Vector2 inArea(x + 0.5f - area.x, size.y - (y + 0.5f) - area.y);
    return inArea / Vector2(area.width, area.height) * Vector2(Screen::Size());
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return WindowEvent{Kind::Quit, {}, {}};
        case SDL_MOUSEMOTION: return WindowEvent{Kind::PointerMove, ToLogical(event.motion.x, event.motion.y), {}};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                               ToLogical(event.button.x, event.button.y),
                               {}};
        case SDL_MOUSEWHEEL: return WindowEvent{Kind::Wheel, Vector2(event.wheel.preciseX, event.wheel.preciseY), {}};
        case SDL_KEYDOWN:
            // A held Escape counts once, while other held keys go on repeating.
            if (event.key.repeat && event.key.keysym.sym == SDLK_ESCAPE) return std::nullopt;
            // SDL may reuse the memory of the name at its next call, so the event keeps a copy in
            // its string.
            return WindowEvent{Kind::KeyDown,
                               {},
                               SDL_GetKeyName(event.key.keysym.sym),
                               (event.key.keysym.mod & KMOD_SHIFT) != 0,
                               (event.key.keysym.mod & KMOD_CTRL) != 0};
        case SDL_KEYUP: return WindowEvent{Kind::KeyUp, {}, SDL_GetKeyName(event.key.keysym.sym)};
        case SDL_TEXTINPUT: return WindowEvent{Kind::Text, {}, event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
                return WindowEvent{Kind::Hidden, {}, {}};
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                return WindowEvent{Kind::Shown, {}, {}};
            // What covered the window has gone, and took its picture with it.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return WindowEvent{Kind::Exposed, {}, {}};
            return std::nullopt;
        default: return std::nullopt;
    }
}

} // namespace

GraphicsUnavailable::GraphicsUnavailable(const std::string& reason)
    : std::runtime_error("This game needs a display and a graphics driver with OpenGL ES 3, and found none (" + reason +
                         ").") {}

Window::Window(const std::string& title, Vector2Int size, bool fullscreen, Opening opening)
    : m_isToBeFullscreen(fullscreen) {
    detail::GlContext::BeginOpeningWindow(title, size);
    if (opening == Opening::Now) {
        detail::GlContext::TakeOpenedWindow();
        // Called for its effect: it carries out the wish for full screen. A window opened aside
        // gets that from the first call that finds it open.
        IsOpen();
    }
}

bool Window::IsOpen() {
    if (detail::GlContext::HasWindowOpened()) detail::GlContext::TakeOpenedWindow();
    if (!detail::GlContext::HasWindow()) return false;
    // The wish is cleared as it is read, so later calls do not toggle again.
    if (std::exchange(m_isToBeFullscreen, false)) ToggleFullscreen();
    return true;
}

// Counts calls, so it is to be asked once a frame: while the window is opening, the first five
// return false and the sixth waits.
bool Window::DrawsNextFrame() {
    if (IsOpen()) return true;
    if (m_framesWhileOpening < FramesWhileOpening) {
        ++m_framesWhileOpening;
        return false;
    }
    detail::GlContext::TakeOpenedWindow();
    return IsOpen();
}

bool Window::IsAnyOpen() {
    return detail::GlContext::HasWindow();
}

// The cap of 1 means that it never enlarges. For 1920x1080 in a room of 1920x1040, the space is
// 1728x936, the height decides, and the result is 1664x936.
Vector2Int Window::SizeOnDisplay(Vector2Int wanted, Vector2Int room) {
    if (room.x <= 0 || room.y <= 0 || wanted.x <= 0 || wanted.y <= 0) return wanted;
    const Vector2 space = Vector2(room) * MostOfDisplay;
    return Scaled(wanted, std::min({1.f, space.x / wanted.x, space.y / wanted.y}));
}

// For 1280x720 the scale is 270 / 720 = 0.375, which gives 480x270. A window already lower than
// that keeps its size.
Vector2Int Window::SmallestSize(Vector2Int wanted) {
    if (wanted.x <= 0 || wanted.y <= 0) return {1, 1};
    return Scaled(wanted, std::min(1.f, static_cast<float>(SmallestHeight) / wanted.y));
}

Window::~Window() {
    detail::GlContext::Close();
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> events;
    if (!IsOpen()) return events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Comes before the rest of the queue is translated, since ToLogical asks GlContext for the
        // window's size.
        if (event.type == SDL_WINDOWEVENT) detail::GlContext::FollowWindowSize();
        const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
        // The release is swallowed along with the press, and repeats are ignored, or holding the
        // key would switch back and forth.
        if (isKey && event.key.keysym.sym == SDLK_F11) {
            if (event.type == SDL_KEYDOWN && !event.key.repeat) ToggleFullscreen();
        } else if (auto translated = Translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

void Window::WaitForEvent(double seconds) {
    // Rounded up, so that a wait of 0.0004 seconds lasts one millisecond instead of none.
    const int milliseconds = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
    if (!IsOpen()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    } else if (milliseconds > 0) {
        // Given no event to fill, SDL leaves the one that ended the wait in its queue for
        // PollEvents.
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }
}

void Window::ToggleFullscreen() {
    SDL_Window* window = detail::GlContext::NativeWindow();
    // Asked of SDL each time instead of remembered, so a request that was ignored cannot put the
    // next toggle out of step.
    const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // A window manager that ignores the request leaves the window as it was, and sends nothing to say so.
    detail::GlContext::FollowWindowSize();
}
