/*
 * Feeds the sunflower calendar made-up player states and checks what it tells the player and what
 * bonus a level earns. Receive hands a status to the manager, which may queue a message in the
 * mailbox, and TakeMessage reads that message and clears it away for the next step. The bonus
 * depends on order: a transition from Meta to Core fixes it for the level, and later statuses do
 * not alter it until the next such transition.
 */
#include "meta/events/sunflower/SunflowerManager.h"

#include <string>

#include "backend/responses/PlayerStateResponse.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "engine/base/Format.h"
#include "engine/reflect/Serialize.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "support/GameTest.h"

namespace {

class SunflowerTest : public GameTest {
protected:
    void SetUp() override { Run("to-map"); }

    static Ref<SunflowerManager> Sunflower() { return Service<SunflowerManager>(); }

    // A status of that day whose period runs from `start` to `end`, in milliseconds from now.
    static void Receive(int day, std::int64_t start = -1000, std::int64_t end = 60000, int bonus = 5) {
        const std::int64_t now = ServerNow();
        Sunflower()->SetPlayerStateResponse(FromJsonText<PlayerStateResponse>(
            Format(R"({{"sunflower": {{"day": {0}, "startTime": {1}, "endTime": {2}, "bonusXpPerLevel": {3}}}}})", day,
                   now + start, now + end, bonus)));
    }

    // The sunflower's queued message, which is taken out of the mailbox.
    static std::string TakeMessage() {
        const Ref<InternalMailbox> mailbox = Service<InternalMailbox>();
        std::string found = "none";
        // Walks over a copy of the list, because removing a message changes the mailbox during the
        // loop. Messages of other features stay queued; if several match, all are removed and the
        // last name is returned.
        for (const auto& message : std::vector(mailbox->GetMessages())) {
            const std::string name = message->ActionType().Name();
            if (name.find("Sunflower") == std::string::npos) continue;
            found = name;
            mailbox->RemoveMessage(*message);
        }
        return found;
    }
};

TEST_F(SunflowerTest, EachNewDayIsToldOnceAndTheFirstStatusOnlyIntroducesTheCalendar) {
    Sunflower()->SetPlayerStateResponse(PlayerStateResponse());
    EXPECT_EQ(TakeMessage(), "none");
    EXPECT_FALSE(Sunflower()->PopupShown());

    // The first status opens the popup even though its day is 4, and that day is recorded as
    // shown, so no tooltip comes on top of it.
    Receive(4);
    EXPECT_EQ(TakeMessage(), "ShowSunflowerPopupAction");
    EXPECT_TRUE(Sunflower()->PopupShown());
    EXPECT_EQ(Sunflower()->LastDayShown(), 4);

    struct Case {
        int shown;
        int day;
        const char* message;
    };
    // The same day again is silent, a later one (3 to 4) welcomes, and an earlier one (5 to 3)
    // tells of a reset. Going from 0 to day 1 counts as a reset too, although the number rises.
    for (const Case& c : {Case{0, 1, "ShowSunflowerResetTooltipAction"}, Case{1, 1, "none"},
                          Case{3, 4, "ShowSunflowerWelcomeTooltipAction"},
                          Case{5, 3, "ShowSunflowerResetTooltipAction"}, Case{6, 6, "none"}}) {
        // Sets the remembered day directly, so a case does not depend on the one before it.
        Sunflower()->SetLastDayShown(c.shown);
        Receive(c.day);
        EXPECT_EQ(TakeMessage(), c.message) << "day " << c.day << " after " << c.shown;
        EXPECT_EQ(Sunflower()->LastDayShown(), c.day);
    }
    // The highest day stays when the streak starts again.
    EXPECT_EQ(Sunflower()->MaxSunflowerDay(), 6);
    EXPECT_EQ(Sunflower()->CurrentDay(), 6);

    // A state without a status changes nothing.
    Sunflower()->SetPlayerStateResponse(PlayerStateResponse());
    EXPECT_EQ(Sunflower()->CurrentDay(), 6);
}

TEST_F(SunflowerTest, ThePeriodIsOpenOnlyBetweenItsEndsAndALevelIsPaidAsItBegan) {
    // Both ends are exclusive: a period that starts or ends at this very millisecond is closed.
    // The check needs the server's time to stand still between Receive and IsActive, as one
    // millisecond more would open this one.
    Receive(2, 0, 60000);
    EXPECT_FALSE(Sunflower()->IsActive());
    Receive(2, -60000, 0);
    EXPECT_FALSE(Sunflower()->IsActive());
    EXPECT_EQ(Sunflower()->GetTimeDurationTillEnd(), TimeSpan());

    Receive(2, -1, 90000, 7);
    EXPECT_TRUE(Sunflower()->IsActive());
    EXPECT_EQ(Sunflower()->GetTimeDurationTillEnd(), TimeSpan::FromSeconds(90));
    // An open period alone pays nothing; the bonus of 7 counts only once a level has begun.
    EXPECT_EQ(Sunflower()->GetXpGain(), 0);

    EventManager::Send(Event_OnTransitionStarted(GlobalState::Meta, GlobalState::Core));
    EXPECT_TRUE(Sunflower()->LastActiveStatus());
    // It ends during the level, which still earns the bonus.
    Receive(2, -60000, -1, 7);
    EXPECT_FALSE(Sunflower()->IsActive());
    EXPECT_EQ(Sunflower()->GetXpGain(), 7);
    // Leaving the level changes nothing; the next one begins without it.
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Core, GlobalState::Meta));
    EXPECT_EQ(Sunflower()->GetXpGain(), 7);
    // This start finds the period over, so the 7 kept from the level before drops to 0.
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Meta, GlobalState::Core));
    EXPECT_EQ(Sunflower()->GetXpGain(), 0);
}

TEST_F(SunflowerTest, ASwitchedOffCalendarPaysNothing) {
    Run("server config GameParameterData.sunflowerConfig.enabled false\nrestart\nto-map");
    // The default period is open, so only the switch can be what keeps the calendar inactive and
    // the bonus at 0.
    Receive(3);
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Meta, GlobalState::Core));
    EXPECT_FALSE(Sunflower()->IsActive());
    EXPECT_EQ(Sunflower()->GetXpGain(), 0);
    EXPECT_EQ(Sunflower()->LastDay(), 7);
}

} // namespace
