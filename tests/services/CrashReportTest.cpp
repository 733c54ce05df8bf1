#include <string>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "services/crashes/CrashReportManager.h"
#include "support/GameTest.h"

namespace {

class CrashReports : public GameTest {
protected:
    static const DesktopDevice::History& Device() { return DesktopDevice::Current().Asked(); }
};

} // namespace

// The vendor's analytics follow the player's answer to its consent, which the game reads at each login.
TEST_F(CrashReports, TheVendorCollectsAnalyticsOnlyWhileThePlayerSaysYes) {
    Run("to-map");
    EXPECT_FALSE(Device().crashAnalyticsUserId);

    Run("server answer-consent vendor-crashreports Yes\nrestart\nto-map");
    ASSERT_TRUE(Device().crashAnalyticsUserId);
    EXPECT_EQ(Device().crashAnalyticsUserId->size(), 32u);
    EXPECT_EQ(*Device().crashAnalyticsUserId, Strings::ToUpper(*Device().crashAnalyticsUserId));

    Run("server answer-consent vendor-crashreports No\nrestart\nto-map");
    EXPECT_FALSE(Device().crashAnalyticsUserId);
}

TEST_F(CrashReports, OfTheEnginesLogOnlyItsErrorsAreReported) {
    Run("to-map\nallow-error spoke");
    const std::size_t before = Device().crashReports.size();
    Log::Write(LogLevel::Info, "A loose spoke, for the record");
    Log::Write(LogLevel::Warning, "A loose spoke, as a warning");
    Log::Write(LogLevel::Error, "A broken spoke");
    ASSERT_EQ(Device().crashReports.size(), before + 1) << testing::PrintToString(Device().crashReports);
    EXPECT_EQ(Device().crashReports.back(), "A broken spoke");
}
