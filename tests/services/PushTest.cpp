/*
 * Follows push messaging from the device's registration to the store that keeps received messages.
 * Messages handed to the device reach the store on a later frame, where they can be found and
 * consumed, and registration can be repeated with other callbacks.
 */
#include "engine/device/Device.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/PushNotifications.h"
#include "support/GameTest.h"

namespace {

class PushTest : public GameTest {
protected:
    // The extra second gives the registration time to finish, which the test's first check relies
    // on.
    PushTest() { Run("to-map\nseconds 1"); }
};

TEST_F(PushTest, TheTokenComesOnceAndPushMessagesAreKept) {
    EXPECT_EQ(KestromNotifications::CurrentStatus(), KestromNotifications::Status::Registered);

    const Ref<IRemoteNotificationManager> store = Service<IRemoteNotificationManager>();
    Device::Current().PushReceived(R"({"campaignId": "spring", "clicked": true, "title": "Hi"})");
    // Text that cannot be parsed is dropped without an error: two messages go in and the count
    // below is one.
    Device::Current().PushReceived("not a message");
    EXPECT_EQ(store->Count(), 0) << "they wait for the next frame";
    Run("frames 2");
    ASSERT_EQ(store->Count(), 1);
    // The search goes by the clicked flag, so it also shows that the flag was read from the
    // message's JSON.
    const auto spring = store->Find([](const INotification& notification) { return notification.IsClicked(); });
    ASSERT_TRUE(spring);
    EXPECT_EQ(spring->CampaignId(), "spring");
    store->Consume(spring);
    EXPECT_EQ(store->Count(), 0);

    // A later registration takes the token at once, and its callbacks take the place of the game's.
    std::string token;
    KestromNotifications::Register([&](const std::string& heard, bool) { token = heard; }, [](const std::string&) {},
                                   [](auto, const std::string&) {});
    EXPECT_TRUE(token.starts_with("push-"));
    // Empty callbacks are refused with an exception.
    EXPECT_THROW(KestromNotifications::Register({}, {}, {}), std::invalid_argument);

    // Switching reminders on and off registers and unregisters the device; neither fails.
    Service<IGameNotificationsManager>()->SetNotificationsPermission(true, false, {});
    Service<IPushNotificationsManager>()->RefreshRegistration();
    Run("seconds 1");
    Service<IGameNotificationsManager>()->SetNotificationsPermission(false, false, {});
    Service<IPushNotificationsManager>()->RefreshRegistration();
    Run("seconds 1");
}

} // namespace
