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
    // Of "*.level" files, which then make the saga; empty plays the packs.
    std::string levelFolder;

    void AddTo(CLI::App& app);
    // What only a build with the testers' tools takes.
    void AddTestersOptionsTo(CLI::App& app);
};
