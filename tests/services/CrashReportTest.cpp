/*
 * Checks the crash reporting service through the desktop device, which records what it was asked:
 * the crash user id, the analytics user id and the text of each report. One test changes the
 * consent on the server and restarts the game, one writes to the engine's log, and one calls the
 * manager directly with the crash log switched off and then on again. The device's record is
 * shared state that the game's own start also writes to, so the tests blank a value or note a
 * count before they compare.
 */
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

    // The answer changes on the server only, so the restart is needed: without a new login the
    // game would go on with the earlier answer.
    Run("server answer-consent vendor-crashreports Yes\nrestart\nto-map");
    ASSERT_TRUE(Device().crashAnalyticsUserId);
    EXPECT_EQ(Device().crashAnalyticsUserId->size(), 32u);
    // Comparing the id with its own upper-cased form lets digits through but fails on a lower-case
    // letter.
    EXPECT_EQ(*Device().crashAnalyticsUserId, Strings::ToUpper(*Device().crashAnalyticsUserId));

    Run("server answer-consent vendor-crashreports No\nrestart\nto-map");
    EXPECT_FALSE(Device().crashAnalyticsUserId);
}

TEST_F(CrashReports, OfTheEnginesLogOnlyItsErrorsAreReported) {
    Run("to-map\nallow-error spoke");
    // The start may already have reported something, so the test measures growth from here and not
    // a total.
    const std::size_t before = Device().crashReports.size();
    Log::Write(LogLevel::Info, "A loose spoke, for the record");
    Log::Write(LogLevel::Warning, "A loose spoke, as a warning");
    Log::Write(LogLevel::Error, "A broken spoke");
    ASSERT_EQ(Device().crashReports.size(), before + 1) << testing::PrintToString(Device().crashReports);
    EXPECT_EQ(Device().crashReports.back(), "A broken spoke");
}

// Without the device's crash log the service has nothing to report to: it knows no player and hears nothing, until a
// start with the log there.
TEST_F(CrashReports, NothingReachesTheServiceUntilItsDependenciesAreThere) {
    Run("to-map");
    const Ref<ICrashReportManager> manager = Service<ICrashReportManager>();
    DesktopDevice::Current().SetCrashReportsEnabled(false);
    // The start has already been through its own login, so the id is blanked by hand; finding it
    // still empty below shows that the call wrote nothing.
    DesktopDevice::Current().SetCrashUserId("");
    manager->InitializeCrashReport("abc", true);
    EXPECT_EQ(manager->DependencyStatus(), CrashReportDependencyStatus::UnavailableDisabled);
    EXPECT_EQ(manager->AppInstance(), nullptr);
    EXPECT_EQ(Device().crashUserId, "");
    // The consent is a yes here, so only the missing crash log can be what keeps the analytics id
    // unset.
    manager->InitializeAnalytics(CrashReportConsent(CrashReportConsent::VendorConsentId, true), "abc");
    EXPECT_FALSE(Device().crashAnalyticsUserId);

    DesktopDevice::Current().SetCrashReportsEnabled(true);
    manager->InitializeCrashReport("abc", true);
    EXPECT_EQ(manager->DependencyStatus(), CrashReportDependencyStatus::Available);
    ASSERT_NE(manager->AppInstance(), nullptr);
    // This is the MD5 of "abc" in upper-case hex: the device gets a digest and not the player's id
    // itself. The analytics id below is made the same way.
    EXPECT_EQ(Device().crashUserId, "900150983CD24FB0D6963F7D28E17F72");
    manager->InitializeAnalytics(CrashReportConsent(CrashReportConsent::VendorConsentId, true), "abc");
    EXPECT_EQ(Device().crashAnalyticsUserId, "900150983CD24FB0D6963F7D28E17F72");
    // An empty id is not hashed; a fixed text stands in its place.
    manager->InitializeCrashReport("", true);
    EXPECT_EQ(Device().crashUserId, "Empty user");

    // A report carries the stack trace that it was given.
    CrashReportManager::LogException(CrashReportException("The cart lost a wheel", "Cart::Roll\nCart::Update"));
    EXPECT_EQ(Device().crashReports.back(), "The cart lost a wheel\nCart::Roll\nCart::Update");
    EXPECT_EQ(CrashReportException("a", "b").StackTrace(), "b");
    CrashReportUtilityLog().LogWarning("nothing to keep");
}
