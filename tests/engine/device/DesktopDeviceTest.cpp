#include "engine/device/DesktopDevice.h"

#include <gtest/gtest.h>

#include "engine/device/Process.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

TEST(DesktopDevice, StandInsAnswerInALaterFrameAsTold) {
    Engine engine;
    DesktopDevice& device = DesktopDevice::Current();
    for (const DeviceOutcome outcome : {DeviceOutcome::Succeeded, DeviceOutcome::Failed, DeviceOutcome::Cancelled}) {
        device.SetOutcome(DeviceService::SignIn, outcome);
        std::optional<DeviceOutcome> answered;
        device.SignIn("network", Owner::Run(), [&](const DeviceAnswer& answer) { answered = answer.outcome; });
        // The temporary lifetime ends with this statement, before any frame runs, so its callback
        // must not be called.
        device.SignIn("network", Lifetime(), [](const DeviceAnswer&) { ADD_FAILURE(); });
        // The answer must wait for a frame even though the outcome is already known, so that
        // callers are not called back from within their own request.
        EXPECT_FALSE(answered);
        engine.RunFrame();
        EXPECT_EQ(answered, outcome);
    }
}

TEST(DesktopDevice, OpensOnlyWebAndMailAddresses) {
    const Engine engine;
    DesktopDevice& device = DesktopDevice::Current();
    // The shell characters in the first address must not keep it from being opened.
    for (const char* url : {"https://example.com/?a=$(b)", "mailto:help@example.com"})
        EXPECT_TRUE(device.OpenUrl(url));
    // Refused are a local file, a word that looks like an option, a bare path, and a web address
    // with a line break in it.
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb"})
        EXPECT_FALSE(device.OpenUrl(url));
}

TEST(DesktopDevice, DeliversTheNotificationsThatWereNotReplacedOrCancelled) {
    Engine engine;
    DesktopNotifications& notifications = DesktopDevice::Current().Notifications();
    const std::int64_t soon = Time::UtcMilliseconds() + 60'000;
    notifications.Schedule({.id = 1, .title = "old", .deliveryUtcMilliseconds = soon});
    // The same id replaces the earlier notification, so only the new title may be shown.
    notifications.Schedule({.id = 1, .title = "new", .deliveryUtcMilliseconds = soon});
    notifications.Cancel(notifications.Schedule({.deliveryUtcMilliseconds = soon}));
    engine.RunFrame();
    EXPECT_TRUE(notifications.Displayed().empty());

    // The delivery lies 60 seconds ahead, and the skip of 61 passes it without real waiting.
    Time::Skip(61);
    engine.RunFrame();
    ASSERT_EQ(notifications.Displayed().size(), 1u);
    EXPECT_EQ(notifications.Displayed()[0].title, "new");
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST(Process, DrainsBothPipesAndPassesWordsUnchanged) {
    // The child first writes 200000 bytes of errors, more than a Linux pipe holds by default, so
    // reading output to its end before errors would leave both sides waiting. The word after the
    // script becomes $0, and its spaces and signs must come back untouched.
    const ProcessResult result =
        Process::Run({"sh", "-c", "head -c 200000 /dev/zero >&2; printf %s \"$0\"; exit 3", "a $b; c"});
    EXPECT_EQ(result.output, "a $b; c");
    EXPECT_EQ(result.errors.size(), 200000u);
    EXPECT_EQ(result.exitCode, 3);
}

TEST(Process, TellsThatAProgramIsMissing) {
    // Under a user-mode emulator the child that is started is the emulator, which finds nothing to run and exits 127.
    if (const char* emulator = std::getenv("SLINGCART_EMULATOR")) GTEST_SKIP() << "Run under " << emulator;
    EXPECT_FALSE(Process::Run({"no-such-program"}).started);
}

TEST(DesktopDevice, TakesItsLanguageFromTheEnvironment) {
    const std::array variables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The values follow the order of the variables: the first that is not empty decides. Encoding
    // and modifier are cut off, a list gives its first entry, and a language alone leaves the
    // region empty. The C locale counts as a choice, so it gives en US and not the German of LANG.
    const std::vector<std::pair<std::array<const char*, 4>, std::string>> cases{
        {{"", "", "", "de_DE.UTF-8"}, "de DE"},           {{"", "", "ru_RU@petr1708", "de_DE"}, "ru RU"},
        {{"", "ar_EG.UTF-8", "ru_RU", "de_DE"}, "ar EG"}, {{"de:en", "", "", "en_GB"}, "de "},
        {{"", "C.UTF-8", "", "de_DE"}, "en US"},          {{"", "", "", ""}, "en US"}};
    for (const auto& [values, expected] : cases) {
        // All four are set for each case, with empty text where unused, so nothing from the case
        // before or from the real environment leaks in.
        for (std::size_t index = 0; index < variables.size(); ++index)
            setenv(variables[index], values[index], 1);
        const Engine engine;
        DesktopDevice& device = DesktopDevice::Current();
        // The environment is read again here, after the variables have changed.
        device.AttachToHost();
        EXPECT_EQ(device.Profile().language + " " + device.Profile().region, expected);
    }
}
