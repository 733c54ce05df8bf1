/*
 * Turns the window's events and the steady clock into frames of the engine, with the pacer
 * deciding which are drawn and how long to wait after each. A turn passes on the events, ends if a
 * quit was asked for, runs a frame unless the game is paused, and then waits. Scenes, popups and
 * window events other than a bare exposure stir the pacer, all timed by Seconds().
 */
#include "programs/common/PacedLoop.h"

#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

namespace {

// A paused game looks for events once per nap, so about 20 times a second.
constexpr std::chrono::milliseconds BackgroundNap{50};

} // namespace

void StirOnWhatComes(Lifetime& owner, std::function<void()> stir) {
    Scenes::Loaded().Add(owner, [stir](Scene&) { stir(); });
    PopupHost::OnPopupOpened().Add(owner, [stir](const Ref<UI::Popup>&) { stir(); });
}

PacedLoop::PacedLoop(Window& window, Engine& engine) : m_window(window), m_engine(engine) {
    // The lambda holds `this`. As the last member, m_stirs is destroyed first, which ends the
    // subscriptions while the pacer still exists.
    StirOnWhatComes(m_stirs, [this] { Stir(); });
}

double PacedLoop::Seconds() const {
    return std::chrono::duration<double>(Clock::now() - m_began).count();
}

void PacedLoop::PassOnEvents() {
    for (const WindowEvent& event : m_window.PollEvents()) {
        // The window lost what it showed, which must be put back whole.
        if (event.kind == WindowEvent::Kind::Exposed || event.kind == WindowEvent::Kind::Shown)
            Graphics::RepaintWhole();
        // An exposure needs the picture again but is no act of the player, so it neither stirs the
        // pacer nor reaches the input.
        if (event.kind == WindowEvent::Kind::Exposed) {
            m_pacer.AskForPicture();
            continue;
        }
        m_pacer.Stir(Seconds());
        if (event.kind == WindowEvent::Kind::Quit) {
            Engine::RequestQuit();
        } else if (event.kind == WindowEvent::Kind::Hidden || event.kind == WindowEvent::Kind::Shown) {
            const bool hidden = event.kind == WindowEvent::Kind::Hidden;
            m_engine.SetFocused(!hidden);
            m_engine.SetPaused(hidden);
        } else {
            Input::Post(event);
        }
    }
}

bool PacedLoop::RunOnce() {
    PassOnEvents();
    if (Engine::IsQuitRequested()) return false;
    const Clock::time_point now = Clock::now();
    // Taken while paused as well, so m_lastFrame keeps up: after ten minutes hidden, the next
    // frame is told of about one nap, not of ten minutes.
    const std::chrono::duration<double> elapsed = now - std::exchange(m_lastFrame, now);
    if (!Engine::IsPaused()) {
        // The window is asked each frame, since the first frames run undrawn while it opens.
        const bool windowReady = m_window.DrawsNextFrame();
        // The pacer is asked first, so that && does not skip the question while the window is not
        // ready.
        m_engine.RunFrame(elapsed.count(), m_pacer.DrawsFrame(Seconds()) && windowReady);
    }
    const double sinceStart = Seconds();
    const std::chrono::duration<double> shortest(m_pacer.ShortestFrame(sinceStart));
    if (Engine::IsPaused()) {
        std::this_thread::sleep_until(now + BackgroundNap);
    } else if (m_pacer.IsResting(sinceStart)) {
        // A touch ends the rest at once rather than at the next of its slow frames.
        m_window.WaitForEvent(std::chrono::duration<double>(now + shortest - Clock::now()).count());
    } else {
        // Counted from the frame's start: if the shortest frame is 16 ms and the work took 5, this
        // sleeps for 11. A moment already past returns at once.
        std::this_thread::sleep_until(now + shortest);
    }
    return true;
}
