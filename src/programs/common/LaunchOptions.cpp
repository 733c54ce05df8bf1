/*
 * Registers the shared options with the command-line parser and checks their texts during parsing.
 * A bad size or server address throws the parser's own validation error, so it is reported like
 * any other wrong option. The parser keeps references to the fields and lambdas that hold `this`,
 * so the LaunchOptions object must stay in place until parsing is over.
 */
#include "programs/common/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/base/Strings.h"
#include "engine/net/Url.h"

namespace {

Vector2Int ParseSize(const std::string& text) {
    constexpr int MinSide = 240;
    constexpr int MaxSide = 8192;
    const std::vector<std::string> sides = Strings::Split(text, "x");
    // A side that is no number becomes 0 and fails the range check. The parts are counted too,
    // since "1280" alone is both front and back and would pass as 1280x1280.
    const Vector2Int size(Strings::ParseInt(sides.front()).value_or(0), Strings::ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < MinSide || std::max(size.x, size.y) > MaxSide) {
        throw CLI::ValidationError("--size", "expected a width and a height of " + std::to_string(MinSide) + " to " +
                                                 std::to_string(MaxSide) + " pixels, such as 1280x720");
    }
    return size;
}

// The game adds its own paths to the address, so a query or a fragment would end up in the middle of every request.
std::string ParseServer(const std::string& text) {
    if (!Url::IsWebLink(text) || text.find_first_of("?#") != std::string::npos) {
        throw CLI::ValidationError("--server",
                                   "expected the address of a slingcart-server, http:// or https:// with "
                                   "a host and a port, such as http://127.0.0.1:8470");
    }
    return text;
}

} // namespace

void LaunchOptions::AddTo(CLI::App& app) {
    app.add_option("--data-dir", dataFolder, "Where saves and the local server's data are kept");
    app.add_option_function<std::string>(
        "--size", [this](const std::string& text) { screenSize = ParseSize(text); }, "The logical screen, as WxH");
    CLI::Option* server = app.add_option_function<std::string>(
        "--server", [this](const std::string& text) { serverUrl = ParseServer(text); },
        "A slingcart-server to use instead of the built-in one");
    // Giving both --offline and --server is refused as an error.
    app.add_flag("--offline", offline, "Play without any server")->excludes(server);
}

void LaunchOptions::AddTestersOptionsTo(CLI::App& app) {
    // A path that is not an existing directory is refused during parsing; without the option the
    // field stays empty.
    app.add_option("--level-folder", levelFolder,
                   "Plays the saga from the *.level files of a folder, such as assets/levels/saga")
        ->check(CLI::ExistingDirectory);
}
