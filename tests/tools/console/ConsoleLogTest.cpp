/*
 * Checks the testers' console from the captured entry to the log that the server receives. The
 * plain tests call its static text functions; the others run the game, where entries come through
 * the logger or straight through HandleLog. The console is one shared instance that may already
 * hold what the game logged on its way to the map, so tests read the last entry or count up from
 * the size they find.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "support/GameTest.h"
#include "tools/console/ConsoleLog.h"

namespace {

using LogType = ConsoleLog::LogType;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ConsoleLogText, RowsCutLongMessagesAndTheDetailViewCutsVeryLongOnes) {
    EXPECT_EQ(ConsoleLog::RowText(std::string(80, 'a')), std::string(80, 'a'));
    EXPECT_EQ(ConsoleLog::RowText(std::string(81, 'a')), std::string(80, 'a') + " [...]");

    // The message is 10003 characters long, past what the detail view shows; the stack must still
    // follow the mark of the cut.
    const std::string detail = ConsoleLog::PopupText({{}, "a,b" + std::string(10000, 'c'), "at Main", LogType::Log});
    EXPECT_NE(detail.find("a, bccc"), detail.npos);
    EXPECT_NE(detail.find("\n[truncated]\n\nat Main"), detail.npos);
    EXPECT_EQ(ConsoleLog::LogTypeColor(LogType::Exception), Color(1, 0, 0, 1));
}

TEST(ConsoleLogText, TheContainerHoldsItsIdAndIsPostedInChunksOfFiveThousandBytes) {
    const std::string container = ConsoleLog::BuildContainer(0x12AB34CD, "log", "");
    ASSERT_EQ(container.substr(0, 5), std::string("SLOG\1"));
    std::string idHex;
    // The cast through unsigned char matters where char is signed: 0xCD would become a negative
    // int and print as more than two digits.
    for (int at = 5; at < 9; ++at)
        idHex += Format("{0:X2}", int(static_cast<unsigned char>(container[at])));
    EXPECT_EQ(idHex, ConsoleLog::UploadIdHex(0x12AB34CD));
    // The id lies lowest byte first, so 0x12AB34CD is written CD 34 AB 12, and the hex form
    // follows the bytes, not the number.
    EXPECT_EQ(idHex, "CD34AB12");
    EXPECT_EQ(container.substr(13, 4), std::string(4, '\0'));

    // An exact multiple makes no empty chunk at the end: 10000 bytes give two, and one byte more
    // gives a third that holds just that byte.
    EXPECT_EQ(ConsoleLog::Chunks(std::string(10000, 'x')).size(), 2u);
    const std::vector<std::string> three = ConsoleLog::Chunks(std::string(10001, 'x'));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three.back().size(), 1u);
}

class ConsoleLogTest : public GameTest {};

TEST_F(ConsoleLogTest, CapturesWhatIsLoggedAndTintsItsButtonOnErrorsWhileHidden) {
    Run("to-map");
    const Ref<ConsoleLog> console = ConsoleLog::Instance();
    ASSERT_TRUE(console);
    Log::Info("[Test] a line for the console");
    Run("frames 1");
    EXPECT_EQ(console->Logs().back().message, "[Test] a line for the console");

    const Ref<Image> button = Scenes::Find("Console/Toggle")->GetComponent<Image>();
    // An Exception entry leaves the button white and an Assert entry turns it red; opening the
    // console clears both the error and the tint.
    console->HandleLog("thrown", {}, LogType::Exception);
    EXPECT_EQ(button->GetColor(), Color(1, 1, 1, 1));
    console->HandleLog("failed", {}, LogType::Assert);
    EXPECT_EQ(button->GetColor(), Color(1, 0, 0, 1));
    Run("tap Console/Toggle");
    EXPECT_FALSE(console->HasError());
    EXPECT_EQ(button->GetColor(), Color(1, 1, 1, 1));
    Run("tap Console/Toggle");
}

// The entries, and so the log that testers send, carry the device's local time, not the universal one.
TEST_F(ConsoleLogTest, EntriesAreStampedWithTheDevicesLocalTime) {
    Run("to-map");
    const Ref<ConsoleLog> console = ConsoleLog::Instance();
    ASSERT_TRUE(console);
    const DeviceProfile before = DesktopDevice::Current().Profile();
    DeviceProfile ahead = before;
    // Two and a half hours, so an offset cut to whole hours would fail. The old profile is put
    // back right after the entry is made, as the device is shared.
    ahead.utcOffsetMinutes = 150;
    DesktopDevice::Current().SetProfile(ahead);
    const DateTime universal = DateTime::FromUnixMilliseconds(Time::UtcMilliseconds());
    console->HandleLog("stamped", {}, LogType::Log);
    DesktopDevice::Current().SetProfile(before);
    const double minutesAhead = (console->Logs().back().timeStamp - universal).TotalMinutes();
    EXPECT_NEAR(minutesAhead, 150, 1);
    const std::string stamp = console->Logs().back().timeStamp.ToString("yyyy-MM-dd HH:mm:ss");
    EXPECT_TRUE(ConsoleLog::GetLogString(console->Logs().back()).starts_with(stamp + " [Log]"));
}

// Sent to the form of the game's own server, the log arrives whole, with the screen as it was, under the id that the
// console tells the tester.
TEST_F(ConsoleLogTest, ATestersLogReachesTheLocalServersFormWhole) {
    Run("to-map");
    Log::Info("[Test] a line for the form");
    Run("frames 1\ntap Console/Toggle\ntap Console/Panel/SendLog\nwait DebugPopup");
    Run("expect-text DebugPopup/Panel/Ribbon/Title \"Log Sent\"\nexpect-text Console/Toggle/Text L");
    const std::string id = Scenes::Find("DebugPopup/Panel/Message")->GetComponent<Label>()->ShownText();
    ASSERT_EQ(id.size(), 8u);

    const std::string log = m_driver.ServerControl({"testers-logs", id});
    EXPECT_NE(log.find("[Test] a line for the form"), log.npos) << log;
    // The console may have logged more since the sending, so the server's copy is compared with a
    // piece of the same length from the log's start.
    EXPECT_EQ(log, ConsoleLog::Instance()->GetLogString().substr(0, log.size()));
    // The id, the build, every chunk come, the log's size and the picture's.
    const std::vector<std::string> words = Strings::Split(Strings::Trim(m_driver.ServerControl({"testers-logs"})), " ");
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[0], id);
    const std::vector<std::string> chunks = Strings::Split(words[2], "/");
    ASSERT_EQ(chunks.size(), 2u);
    // The word holds two counts, such as 3/3; equal ones mean that no chunk was lost.
    EXPECT_EQ(chunks[0], chunks[1]);
    EXPECT_EQ(words[3], std::to_string(log.size()));
    EXPECT_GT(std::stoi(words[4]), 0);
}

TEST_F(ConsoleLogTest, TheShortLogKeepsTheFirstFifteenAndTheLastHundred) {
    Run("to-map");
    const Ref<ConsoleLog> console = ConsoleLog::Instance();
    // Names an entry by the index it gets, counting those already there, so "entry 150" is at
    // index 150. It adds nothing when the log is long enough.
    const auto fillTo = [&](std::size_t count) {
        while (console->Logs().size() < count)
            console->HandleLog(Format("entry {0}", console->Logs().size()), {}, LogType::Log);
    };
    fillTo(116);
    std::string text = console->GetShortLogString();
    EXPECT_NE(text.find("//--- SKIPPING 1 LOG ENTRIES ---//"), text.npos);
    EXPECT_EQ(Count(text, " [Log]") + Count(text, " [Warning]") + Count(text, " [Error]"), 115);

    // Of 250 entries the first 15 and the last 100 are kept and 135 skipped. The last hundred are
    // 150 to 249, so 149 is the last one skipped.
    fillTo(250);
    text = console->GetShortLogString();
    EXPECT_NE(text.find("//--- SKIPPING 135 LOG ENTRIES ---//"), text.npos);
    EXPECT_NE(text.find("entry 150\n"), text.npos);
    EXPECT_EQ(text.find("entry 149\n"), text.npos);
}

} // namespace
