/*
 * Runs one scenario for two kinds of ranked event, whose end comes while the server is out of
 * reach and is tried again once it answers, without the reward. Each Kind supplies a function that
 * writes its event as JSON, which is put into the server's state. The stored key of the shown end,
 * the map's lock and the size of the operation queue then tell what the client did.
 */
#include <string>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/responses/LeagueEventResponse.h"
#include "config/items/ItemIds.h"
#include "core/services/IUserPrefs.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Serialize.h"
#include "support/MapTest.h"

namespace {

constexpr int Level = 6;

// A kind of event ranked in a group, whose end the player is owed a reward for.
struct Kind {
    // Begins the stored keys, as in BonfireIdEndShown, and names the test case and its picture.
    const char* name;
    // The member of the server's state that the record's JSON is put under.
    const char* member;
    const char* endPopup;
    std::string (*record)(std::int64_t start, std::int64_t end, const std::string& playerTag);
};

// GoogleTest finds this function by its name and prints a failing parameter with it instead of its
// raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// A template, since both responses have these fields. The player is the group's single row and so
// holds the first place, the one place that Rewards has an entry for.
template <class T>
void FillOwed(T& event, std::int64_t start, std::int64_t end, const std::string& playerTag) {
    event.EventId = "E";
    event.Start = start;
    event.End = end;
    event.Rewards = {{{ItemType::Currency, 40, ItemIds::CurrencyHardCoin}}};
    event.Leaderboard = std::make_shared<EventLeaderboardResponse>();
    event.Leaderboard->Players.resize(1);
    event.Leaderboard->Players[0].Tag = playerTag;
    event.Leaderboard->Players[0].Score = 3;
    event.Leaderboard->Size = 1;
}

std::string Bonfire(std::int64_t start, std::int64_t end, const std::string& playerTag) {
    CollectionEventResponse event;
    event.Type = EventType::BONFIRE;
    event.EventType = "Bonfire";
    event.RequiredSagaLevel = 1;
    event.Progress.Score = 3;
    FillOwed(event, start, end, playerTag);
    return ToJsonText(std::vector{event});
}

std::string Challenge(std::int64_t start, std::int64_t end, const std::string& playerTag) {
    EndGameEventResponse event;
    event.Type = EventType::END_GAME;
    event.MaxSagaLevel = Level - 1;
    event.LevelDifficulty = {0};
    event.Progress = {3, 3};
    FillOwed(event, start, end, playerTag);
    return ToJsonText(std::vector{event});
}

class LiveEventEnd : public MapTest, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        Run("server live-events off");
        Begin(Level);
    }

    static Ref<ClientOperationManager> Operations() { return Service<ClientOperationManager>(); }
    static std::string Key(const char* suffix) { return std::string(GetParam().name) + suffix; }
    // "E" is the EventId that FillOwed gives.
    static bool EndWasShown() { return Service<IUserPrefs>()->GetString(Key("IdEndShown")) == "E"; }
};

// The end of a rewarded event asks the server for the reward. A server out of reach is asked once, the map goes on,
// and the end waits for a later visit; a server that answers without the reward is asked three times, and then the
// end is shown as it stands.
TEST_P(LiveEventEnd, AnUnreachedServerLeavesTheEndForLaterAndOneWithoutTheRewardShowsIt) {
    const std::int64_t now = ServerNow();
    // Marks the start as shown already, so that only the end is left to come.
    Service<IUserPrefs>()->SetString(Key("IdStartShown"), "E");
    const std::string tag = Service<PaddockMeta::PlayerProfile>()->GetPlayerTag();
    m_driver.ServerControl({"put-state", GetParam().member, GetParam().record(now - 60000, now + 5000, tag)});
    Operations()->Apply<ClientOperations::JoinEndGameEventOperation>();
    ASSERT_TRUE(Sync());
    // Taken after the sync, so that the later check counts only what the end adds.
    const int queued = Operations()->QueueSize();

    // The event ends 5 s after now, so these 8 s pass its end with the server already down.
    Run("server down /game/\nseconds 8");
    ReturnToMap();
    Run("seconds 10");
    EXPECT_FALSE(EndWasShown());
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(Operations()->QueueSize(), queued + 1) << "A failed flush is not tried again";

    Run("server up");
    ReturnToMap();
    Run(std::string("to ") + GetParam().endPopup + "\nseconds 1");
    Picture(std::string(GetParam().name) + "-end-without-reward");
    Run("back");
    // Waits for both, as the end must be recorded and the map unlocked again.
    m_driver.RunUntil([] { return EndWasShown() && !IsLocked(); }, "the end to be shown");
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveEventEnd,
                         testing::Values(Kind{"Bonfire", "collectionEvents", "BonfireEventEndPopup", &Bonfire},
                                         Kind{"EndGame", "endGameEvents", "EndGameEventEndPopup", &Challenge}),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

} // namespace
