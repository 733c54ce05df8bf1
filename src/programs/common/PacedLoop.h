#pragma once

#include <chrono>
#include <functional>

#include "engine/base/Lifetime.h"
#include "engine/render/FramePacer.h"

class Engine;
class Window;

// Calls `stir` whenever a scene is loaded or a popup opens, since what either shows at first moves of itself, before
// the player does anything; until `owner` ends.
void StirOnWhatComes(Lifetime& owner, std::function<void()> stir);

// Runs the game in a window, on the wall's clock, as the player's program does: it passes the window's events on,
// runs a frame, drawn unless the game dozes, and waits as the pacer asks, for a touch at the latest once the game
// rests. A minimised or hidden window pauses the game, which then draws nothing. A new scene or popup stirs it.
class PacedLoop {
public:
    using Clock = std::chrono::steady_clock;

    PacedLoop(Window& window, Engine& engine);

    // Seconds since the loop began.
    double Seconds() const;
    // Something new came that moves of itself, such as a scene.
    void Stir() { m_pacer.Stir(Seconds()); }
    // One frame and the wait after it. Gives false once the game was asked to quit.
    bool RunOnce();

private:
    void PassOnEvents();

    Window& m_window;
    Engine& m_engine;
    FramePacer m_pacer;
    Clock::time_point m_began = Clock::now();
    Clock::time_point m_lastFrame = m_began;
    Lifetime m_stirs;
};
