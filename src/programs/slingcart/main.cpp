#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "config/cheats/CheatConditional.h"
#include "engine/audio/Mixer.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/Folders.h"
#include "engine/input/Input.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "programs/common/GameHost.h"
#include "programs/common/HeldFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds BackgroundNap{50};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void PassOnEvents(Window& window, Engine& engine, FramePacer& pacer, double now) {
    for (const WindowEvent& event : window.PollEvents()) {
        pacer.Stir(now);
        if (event.kind == WindowEvent::Kind::Quit) {
            Engine::RequestQuit();
        } else if (event.kind == WindowEvent::Kind::Hidden || event.kind == WindowEvent::Kind::Shown) {
            const bool hidden = event.kind == WindowEvent::Kind::Hidden;
            engine.SetFocused(!hidden);
            engine.SetPaused(hidden);
        } else {
            Input::Post(event);
        }
    }
}

void Play(const LaunchOptions& options, bool fullscreen) {
    // The window takes a while to open, and the game begins meanwhile: the first scene is asked for, so that its
    // pictures are being decoded, and the first frames load it and the splash, undrawn.
    Window window("Slingcart", options.screenSize, fullscreen, Window::Opening::Aside);
    const GameHost host(options);
    const std::unique_ptr<Engine> engine = host.BeginRun({.virtualClock = false}, std::random_device()());
    DesktopDevice::Current().AttachToHost();
    GameHost::Boot();
    if (!Mixer::OpenSpeakers()) fmt::print(stderr, "No sound device was found: the game plays without sound.\n");
    const Clock::time_point began = Clock::now();
    FramePacer pacer;
    // What a new scene shows at first moves of itself, before the player does anything.
    Scenes::Loaded().Add(Owner::Run(), [&](Scene&) { pacer.Stir(SecondsSince(began)); });

    Clock::time_point lastFrame = began;
    while (true) {
        PassOnEvents(window, *engine, pacer, SecondsSince(began));
        if (Engine::IsQuitRequested()) break;
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        if (!Engine::IsPaused()) engine->RunFrame(elapsed.count(), window.DrawsNextFrame());
        const double sinceStart = SecondsSince(began);
        const std::chrono::duration<double> shortest(pacer.ShortestFrame(sinceStart));
        if (Engine::IsPaused()) {
            std::this_thread::sleep_until(now + BackgroundNap);
        } else if (pacer.IsResting(sinceStart)) {
            // A touch ends the rest at once rather than at the next of its slow frames.
            window.WaitForEvent(std::chrono::duration<double>(now + shortest - Clock::now()).count());
        } else {
            std::this_thread::sleep_until(now + shortest);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Slingcart. Drag the bird back and let go; Escape is the back key and F11 switches full screen.");
    LaunchOptions options{.dataFolder = Folders::UserDataFolder("slingcart")};
    options.AddTo(app);
    if (SLINGCART_TESTERS_TOOLS) options.AddTestersOptionsTo(app);
    bool fullscreen = false;
    app.add_flag("--fullscreen", fullscreen, "Start in full screen");
    CLI11_PARSE(app, argc, argv);
    if (!SLINGCART_TESTERS_TOOLS) CheatConditional::LeaveCheatsOut();

    // A second game on the same folder would write over what the first one plays.
    const std::unique_ptr<FolderLock> held = HoldDataFolder(options.dataFolder);
    if (!held) return 1;
    try {
        Play(options, fullscreen);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
