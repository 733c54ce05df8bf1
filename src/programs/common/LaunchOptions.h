#pragma once

#include <string>

#include "engine/render/Screen.h"

namespace CLI {
class App;
}

// The command-line options that every program which runs the game shares.
struct LaunchOptions {
    std::string dataFolder;
    Vector2Int screenSize = Screen::DefaultSize;
    // Empty starts the local server inside this process.
    std::string serverUrl;
    bool offline = false;

    void AddTo(CLI::App& app);
};
