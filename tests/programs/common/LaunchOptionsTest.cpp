/*
 * Checks which screen sizes and server addresses the command line takes, and what the player is
 * told about the others. Each text goes through a fresh CLI11 parser, and one string comes back:
 * the value that was stored, or the message of the error. The tests therefore tell the two
 * outcomes apart by the string alone.
 */
#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

#include "programs/common/LaunchOptions.h"

namespace {

// What an option makes of what is typed after it: what `read` gives of the options, or the message that the player
// reads instead.
std::string Parsed(const std::string& option, const std::string& text,
                   const std::function<std::string(const LaunchOptions&)>& read) {
    CLI::App app;
    LaunchOptions options;
    options.AddTo(app);
    try {
        // CLI11 reads a vector of arguments from its back, so the option stands last and its value
        // before it.
        app.parse(std::vector<std::string>{text, option});
    } catch (const CLI::Error& error) {
        // CLI::Error is the base of the library's exceptions, so a refusal of any kind ends up
        // here as text.
        return error.what();
    }
    return read(options);
}

std::string SizeFrom(const std::string& text) {
    return Parsed("--size", text, [](const LaunchOptions& options) {
        return std::to_string(options.screenSize.x) + "x" + std::to_string(options.screenSize.y);
    });
}

TEST(LaunchOptionsTest, ASizeIsTakenOrRefusedWithWhatWouldBeTaken) {
    EXPECT_EQ(SizeFrom("1280x720"), "1280x720");
    EXPECT_EQ(SizeFrom("240x8192"), "240x8192");
    // 239 and 8193 lie one outside the limits. None of these texts contains 240 or 8192, so a size
    // taken by mistake, which comes back as itself, fails the checks below as well.
    for (const std::string refused : {"abc", "1280x", "0x0", "100x100", "239x720", "1280x8193", "1280x720x1"}) {
        const std::string message = SizeFrom(refused);
        EXPECT_NE(message.find("240"), std::string::npos) << refused << ": " << message;
        EXPECT_NE(message.find("8192"), std::string::npos) << refused << ": " << message;
    }
}

std::string ServerFrom(const std::string& text) {
    return Parsed("--server", text, [](const LaunchOptions& options) { return options.serverUrl; });
}

TEST(LaunchOptionsTest, AServerIsTakenOnlyAsAnAddressOfTheWeb) {
    for (const std::string taken : {"http://127.0.0.1:8470", "https://games.example:443/", "http://[::1]:8470"}) {
        EXPECT_EQ(ServerFrom(taken), taken);
    }
    for (const std::string refused :
         {"127.0.0.1:8470", "localhost", "htp://127.0.0.1:8470", "ftp://127.0.0.1", "http://",
          "http://127.0.0.1:8470?x=1", "http://127.0.0.1:8470#top", "http://127.0.0.1: 8470", ""}) {
        const std::string message = ServerFrom(refused);
        EXPECT_NE(message.find("http://127.0.0.1:8470"), std::string::npos) << refused << ": " << message;
        // An address taken by mistake would come back unchanged, and some of these contain the
        // very example that the message is searched for, so the search alone would not notice.
        EXPECT_NE(message, refused);
    }
}

} // namespace
