#include <cstdint>
#include <string>

#include "core/services/IUserPrefs.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/events/shop/ShopEventPopups.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

// A kind keeps which event's start and end it has shown, and how often its screen was opened, under its own name:
// stored saves rely on those names, and the start and the end come only once, across restarts too.
class EventShownKeysTest : public GameTest {
protected:
    static std::string Kept(const std::string& key) { return Service<IUserPrefs>()->GetString(key); }
    static int Count(const std::string& key) { return Service<IUserPrefs>()->GetInt(key); }
};

TEST_F(EventShownKeysTest, TheKiosksStartScreenAndEndAreKeptUnderItsNameAndComeOnce) {
    Run("to-map\nserver live-event-skin kiosk default\nserver level 8\nrestart\nto ShopEventStartPopup");
    const auto kiosk = Service<ShopEventManager>()->GetCurrentEvent();
    ASSERT_TRUE(kiosk);
    Run("tap ShopEventStartPopup/Panel/Ok\nwait-gone ShopEventStartPopup");
    EXPECT_EQ(Kept("ShopIdStartShown"), kiosk->EventId);

    Run("to-map\ntap ShopEventButton\nwait ShopEventInfoPopup\nseconds 1\n"
        "tap ShopEventInfoPopup/Panel/Close\nwait-gone ShopEventInfoPopup");
    EXPECT_EQ(Count("ShopEventScreenUIOpened"), 1);

    Run("server live-event-score kiosk 25\nrestart\nto-map\nseconds 3");
    EXPECT_FALSE(PopupHost::IsOpen<ShopEventStartPopup>());
    EXPECT_EQ(Kept("ShopIdStartShown"), kiosk->EventId);
    EXPECT_EQ(Count("ShopEventScreenUIOpened"), 1);

    // Leaves left at the end bring the kiosk's goodbye once.
    const std::int64_t left = (kiosk->End - ServerNow()) / 1000 + 60;
    Run("skip " + std::to_string(left) +
        "\nrestart\nto ShopEventEndPopup\nseconds 1\ntap ShopEventEndPopup/Panel/Ok\n"
        "wait ShopEventInfoPopup\nseconds 1\ntap ShopEventInfoPopup/Panel/Close\nwait HeaderlessConfirmationPopup\n"
        "seconds 1\nexpect-text HeaderlessConfirmationPopup/Panel/Buttons/CancelButton/Text Leave\n"
        "tap HeaderlessConfirmationPopup/Panel/Buttons/CancelButton\nwait-gone ShopEventInfoPopup\nseconds 1");
    EXPECT_EQ(Kept("ShopIdEndShown"), kiosk->EventId);
    Run("restart\nto-map\nseconds 3");
    EXPECT_FALSE(PopupHost::IsOpen<ShopEventEndPopup>());
    EXPECT_EQ(Kept("ShopIdEndShown"), kiosk->EventId);
}

} // namespace
