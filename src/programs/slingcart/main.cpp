#include <chrono>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/audio/Mixer.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/Folders.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "programs/common/GameHost.h"
#include "tools/cheats/CheatConditional.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds BackgroundNap{50};

// A little less than the target asks for, so that a display of that rate does the pacing and no frame misses its turn.
std::chrono::duration<double> ShortestFrame() {
    constexpr double Leeway = 0.95;
    const int rate = Screen::TargetFrameRate();
    return std::chrono::duration<double>(rate > 0 ? Leeway / rate : 0);
}

void PassOnEvents(Window& window, Engine& engine) {
    for (const WindowEvent& event : window.PollEvents()) {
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
    const GameHost host(options);
    Window window("Slingcart", options.screenSize, fullscreen);
    const std::unique_ptr<Engine> engine = host.BeginRun({.virtualClock = false}, std::random_device()());
    DesktopDevice::Current().AttachToHost();
    Mixer::OpenSpeakers();
    GameHost::Boot();

    Clock::time_point lastFrame = Clock::now();
    for (PassOnEvents(window, *engine); !Engine::IsQuitRequested(); PassOnEvents(window, *engine)) {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        if (!Engine::IsPaused()) engine->RunFrame(elapsed.count(), true);
        std::this_thread::sleep_until(now + (Engine::IsPaused() ? BackgroundNap : ShortestFrame()));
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

    try {
        Play(options, fullscreen);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
