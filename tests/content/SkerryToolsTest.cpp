#include "content/backend/SkerryTools.h"

#include <gtest/gtest.h>

TEST(SkerryTools, AFailingProgramSaysHowAndWithWhatItPrinted) {
    EXPECT_NO_THROW(SkerryTools::RunProcess("true", ""));
    try {
        SkerryTools::RunProcess("sh", R"(-c "printf o; yes | head -c 200000 >&2; printf x >&2; exit 3")");
        FAIL() << "It exited with 3";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("FAILED cmdLine.\nExit code: 3\nOUT: o\nERR: y\n")) << message.substr(0, 40);
        EXPECT_TRUE(message.ends_with("y\nx")) << message.substr(message.size() - 20);
    }
    EXPECT_THROW(SkerryTools::RunProcess("no-such-program", ""), std::runtime_error);
}
