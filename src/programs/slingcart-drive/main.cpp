/*
 * Reads the command line, locks the data folder, then runs one script against one driver and turns
 * the outcome into the exit code: 0 when the script succeeds, 1 when it fails, throws or the
 * folder cannot be held.
 */
#include <iostream>
#include <iterator>
#include <optional>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "programs/common/HeldFolder.h"
#include "programs/slingcart-drive/Driver.h"
#include "programs/slingcart-drive/Script.h"

int main(int argc, char** argv) {
    CLI::App app(
        "Plays Slingcart from a script, off screen and on a virtual clock. The script \"help\" lists the commands.");
    // Declared before the lock and the driver, so it is destroyed after both.
    const TemporaryFolder scratch;
    LaunchOptions options{.dataFolder = scratch.Path()};
    options.AddTo(app);
    options.AddTestersOptionsTo(app);
    std::uint64_t seed = 1;
    std::string path;
    bool verbose = false;
    app.add_option("--seed", seed, "The same seed and script give the same run");
    // The pages' addresses show the port, so by default it follows the seed too.
    constexpr int PortsForSeeds = 10000;
    // Seed 12345 gives port 20000 + 12345 % 10000 = 22345, so the default stays within 20000 to
    // 29999.
    constexpr int FirstPortForSeeds = 20000;
    std::optional<int> serverPort;
    app.add_option("--server-port", serverPort, "The port of the built-in server; 0 takes a free one")
        ->check(CLI::Range(0, 65535));
    app.add_flag("-v,--verbose", verbose, "Print every line of the game's log");
    app.add_option("script", path, "A file, or - for the standard input")->required();
    // Returns from main here on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Has to be set before the driver exists, since SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::unique_ptr<FolderLock> held = HoldDataFolder(options.dataFolder);
    if (!held) return 1;
    try {
        const Script script = path == "-" ? Script("input", {std::istreambuf_iterator<char>(std::cin), {}})
                                          : Script(path, Files::Read(path));
        Driver driver(options, seed, verbose,
                      serverPort.value_or(FirstPortForSeeds + static_cast<int>(seed % PortsForSeeds)));
        return script.RunAndReport(driver) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
