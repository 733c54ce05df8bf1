#pragma once

#include "engine/base/Signal.h"

#include <cstdint>

struct EngineOptions {
    // A virtual clock moves only by the frames that are run, so a run can be repeated exactly.
    bool virtualClock = true;
    // Where a virtual calendar clock starts; the default is noon on Monday 2 June 2025.
    std::int64_t startUtcMilliseconds = 1'748'865'600'000;
};

// One run of the game. There is one at a time; when it ends, every object, service and PerRun value goes with it,
// so another run can follow in the same process. The program that holds it drives the frames.
class Engine {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Quits: the quit hooks run, then the disable and destroy hooks of all objects, then the services' dispose hooks.
    ~Engine();

    void RunFrame(double seconds = DefaultFrameSeconds, bool draw = false);
    // Lays out and draws the present state without letting time pass.
    void Draw();
    // The app goes to the background or comes back. Only real changes are passed on.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Makes the run end as a killed process does: without any quit, disable, destroy or dispose hook.
    void Kill();
    // Frees the memory of what was destroyed at once, where the end of the frame would: for a program that takes a
    // scene's objects away between frames, as a scene's unload does, so that none is kept over the next frame's work.
    static void FreeDestroyed();

    static bool IsRunning();
    static bool IsPaused();
    static bool IsFocused();
    static bool IsQuitting();
    // Whether the run is on a virtual clock, as under the driver and in tests.
    static bool HasVirtualClock();
    static bool IsKilled();
    // Asks the program to end the run after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    static Signal<bool>& PauseChanged();
    static Signal<bool>& FocusChanged();
    static Signal<>& Quitting();
};
