#include "core/events/EventManager.h"
#include "core/events/records/NotificationEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "engine/device/DesktopDevice.h"
#include "level/session/CoreProgressCasual.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/notifications/NotificationsPermissionPopup.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

class NotificationsTest : public GameTest {
protected:
    NotificationsTest() { Run("to-map"); }

    static void Request(const char* id, double seconds) {
        NotificationRequestEvent request;
        request.NotificationId = id;
        request.DeliveryTime = DateTimeUtils::LocalNow().AddSeconds(seconds);
        EventManager::Send(request);
    }

    static std::vector<std::pair<std::string, int>> Scheduled() {
        std::vector<std::pair<std::string, int>> shown;
        for (const DeviceNotification& notification : DesktopDevice::Current().Notifications().Scheduled()) {
            shown.emplace_back(notification.title, notification.badgeNumber);
        }
        return shown;
    }

    static Ref<GameNotificationsManager> Manager() {
        return Service<IGameNotificationsManager>().As<GameNotificationsManager>();
    }
};

TEST_F(NotificationsTest, TheDeviceGetsThemWhenTheGameLeavesInOrderOfTime) {
    Request("lives_full", 3600);
    Run("pause\nresume");
    EXPECT_TRUE(Scheduled().empty()) << "the player has not opted in";

    Manager()->SetNotificationsPermission(true, false, {});
    Request("lives_full", 18 * 3600);
    Request("lives_full", 17 * 3600);
    Request("bonfire_event_end", 12 * 3600);
    Request("shop_event_end", 15 * 3600);
    Request("brisas_challenge_event_end", 61);
    Request("new_slt_life", 59);
    Request("no_such_reminder", 3600);
    Manager()->ScheduleTestNotification();
    EXPECT_EQ(Manager()->PendingNotifications().size(), 6u);
    NotificationCancelEvent cancel;
    cancel.NotificationId = "shop_event_end";
    EventManager::Send(cancel);

    Run("pause\nresume");
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, int>>{
                               {"Ending soon", 1}, {"Ending soon", 2}, {"Your lives are full", 3}}));
    EXPECT_TRUE(Manager()->PendingNotifications().empty());
}

// Whoever waits on the question goes on however it is closed.
TEST_F(NotificationsTest, TheQuestionIsAnsweredNoByEveryCloseButYes) {
    for (const char* close : {"back", "close-popups", "tap Buttons/No"}) {
        bool done = false;
        PopupHost::Show<NotificationsPermissionPopup>()->DoneAsObservable().SubscribeToCompletion(Owner::Run(),
                                                                                                  [&] { done = true; });
        Run(std::string("wait-tappable Buttons/Yes\n") + close + "\nwait-gone NotificationsPermissionPopup\nframes 2");
        EXPECT_TRUE(done) << close;
    }
}

// The win of a level that asks about reminders brings the question to the map, and the back key answers no and leaves
// the map working.
TEST_F(NotificationsTest, BackOnTheQuestionAfterALevelLeavesTheMapWorking) {
    Run("map-at 15\nplay\nwin\nto NotificationsPermissionPopup\nseconds 1");
    Run("back\nwait-gone NotificationsPermissionPopup\nto-map\ntap PlayButton\nwait-tappable StartButton\nback\n"
        "wait-gone StartButton\nwait-tappable PlayButton");
    EXPECT_FALSE(Manager()->NotificationsAllowed());
}

// A remote configuration without its lists of levels and reminders asks nothing after a win and keeps no reminder,
// and the win counts.
TEST_F(NotificationsTest, AConfigurationWithoutItsListsAsksNothingAndKeepsTheWin) {
    Run("server config NotificationsConfigData {\"Id\":\"bare\",\"NotificationsEnabled\":true}\nrestart\nto-map");
    ASSERT_EQ(Service<NotificationsConfig>()->Data().Id, "bare");
    Run("map-at 15\nplay\nwin\nto-map\nseconds 2");
    EXPECT_FALSE(PopupHost::GetOpenedPopup<NotificationsPermissionPopup>());
    EXPECT_EQ(Service<CoreProgressCasual>()->CurrentSagaLevel(), 16);
    Manager()->SetNotificationsPermission(true, false, {});
    Request("lives_full", 3600);
    Run("pause\nresume");
    EXPECT_TRUE(Scheduled().empty());
}

// After a yes the next login registers the device for pushes, and the lives reminders reach the device when the window
// loses focus. Switching reminders off in the settings unregisters the device.
TEST_F(NotificationsTest, AYesAfterALevelLeadsToTheLivesReminder) {
    const auto pushDevices = [this] { return m_driver.ServerControl({"push-devices"}); };
    Run("server live-events off\nserver config GameParameterData.maxSagaLives 1\nmap-at 30\nplay\nwin\n"
        "to NotificationsPermissionPopup\ntap Buttons/Yes\nwait-gone NotificationsPermissionPopup\n"
        "wait-tappable PlayButton");
    EXPECT_TRUE(Manager()->NotificationsAllowed());
    EXPECT_EQ(pushDevices(), "");
    // Pushes also need the player to be old enough for them, which the age check would have answered.
    Run("server answer-consent agecheck-push-messages Yes\nrestart\nto-map\nseconds 1");
    EXPECT_NE(pushDevices(), "");

    Run("map-at 6\nopen-level one-bird-short\nshoot 88 1\nwait-tappable OutOfMovesPopup/Panel/Close\nback\n"
        "tap RetryButton\nwait-tappable OutOfLivesPopup/Panel/Buttons/Buy\npause\nresume");
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, int>>{{"Your lives are full", 1}, {"A new life", 2}}));

    Run("go-home\ntap SettingsButton\nseconds 1\ntap SettingsTab\ntap Switches/Notifications\nseconds 1\nback\n"
        "wait-gone SettingsPopup\nseconds 1");
    EXPECT_FALSE(Manager()->NotificationsAllowed());
    EXPECT_EQ(pushDevices(), "");
}

} // namespace
