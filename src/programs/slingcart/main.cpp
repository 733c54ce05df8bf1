#include <random>

#include <CLI/CLI.hpp>

#include "config/cheats/CheatConditional.h"
#include "engine/audio/Mixer.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/Folders.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "programs/common/GameHost.h"
#include "programs/common/HeldFolder.h"
#include "programs/common/PacedLoop.h"

namespace {

void Play(const LaunchOptions& options, bool fullscreen) {
    // The window takes a while to open, and the game begins meanwhile: the first scene is asked for, so that its
    // pictures are being decoded, and the first frames load it and the splash, undrawn.
    Window window("Slingcart", options.screenSize, fullscreen, Window::Opening::Aside);
    const GameHost host(options);
    const std::unique_ptr<Engine> engine = host.BeginRun({.virtualClock = false}, std::random_device()());
    DesktopDevice::Current().AttachToHost();
    GameHost::Boot();
    if (!Mixer::OpenSpeakers()) fmt::print(stderr, "No sound device was found: the game plays without sound.\n");
    PacedLoop loop(window, *engine);
    while (loop.RunOnce()) {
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
