/*
 * Plays the end game event against a server whose state the tests write themselves. Event records
 * and reward bundles are put on the server, a sync brings them to the client, and the tests then
 * move the clock, walk through the popups and compare the manager's answers, the coins and the
 * reported analytics. A granted bundle reaches the client only with the next Refresh or Announce,
 * so grants come before one of these. Most tests join through the start popup first; those about a
 * reinstall skip that on purpose.
 */
#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/responses/LeagueEventResponse.h"
#include "config/items/ItemIds.h"
#include "core/events/EventManager.h"
#include "core/events/records/NotificationEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/rules/LevelType.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Serialize.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/session/CoreManagerCasual.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/events/endgame/EndGameEventPopups.h"
#include "meta/map/play/PreLevelPopup.h"
#include "support/MapTest.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/Meter.h"

namespace {

// The player stands just past the cap of the events, unless one says otherwise.
constexpr int Cap = 4;
constexpr int AnHour = 3600;

class EndGameEvent : public MapTest {
protected:
    // The events are only those that a test announces.
    void SetUp() override {
        Run("server live-events off");
        Begin(Cap + 1);
    }

    static Ref<EndGameEventManager> Manager() { return Service<EndGameEventManager>(); }
    static InventoryItemStacked CoinItem(int count) { return {ItemType::Currency, count, ItemIds::CurrencyHardCoin}; }

    // The times are seconds from now. The player is the last of two rewarded places, out of three.
    static EndGameEventResponse Event(const std::string& id, int start, int end) {
        // Server times are in milliseconds. The LL makes the products 64 bits wide, so a start of
        // -10 becomes now - 10,000 and an end of AnHour becomes now + 3,600,000.
        const std::int64_t now = ServerNow();
        EndGameEventResponse event;
        event.EventId = id;
        event.Start = now + start * 1000LL;
        event.End = now + end * 1000LL;
        event.MaxSagaLevel = Cap;
        event.LevelDifficulty = {static_cast<int>(LevelDifficulty::Easy), static_cast<int>(LevelDifficulty::Tough)};
        // One entry for each rewarded place: 100 coins for the first and 50 for the second, where
        // the player stands. The third place gets nothing.
        event.Rewards = {{CoinItem(100)}, {CoinItem(50)}};
        // Each mark pairs the group's points with its rewards. The board below adds up to 12
        // points, which reaches the mark at 10 but not the one at 1000, so the group's share is 7
        // coins.
        event.CooperativeRewards = {{10, {CoinItem(7)}}, {1000, {CoinItem(70)}}};
        // The board is held by a shared pointer, so copies of one response share it, while each
        // call here makes a new one. The 77 comes back as the reported leaderboard id.
        event.Leaderboard = std::make_shared<EventLeaderboardResponse>(EventLeaderboardResponse{{{}, {}, {}}, 3, 77});
        event.Leaderboard->Players[0].Score = 12;
        // Index 1 is the second place. Tests that need a player off the board overwrite this tag.
        event.Leaderboard->Players[1].Tag = Service<PaddockMeta::PlayerProfile>()->GetPlayerTag();
        return event;
    }

    void Announce(const std::vector<EndGameEventResponse>& events) {
        // The list is the whole state, so an event announced earlier and left out now is no longer
        // listed.
        m_driver.ServerControl({"put-state", "endGameEvents", ToJsonText(events)});
        Refresh();
    }
    void Grant(BundleSourceType source, const std::string& bundleId, const std::string& eventId, int coins) {
        // The source data carries the event's id, and it is this that ties the bundle to an event;
        // the bundle's own id can be something else.
        InventoryItemBundle bundle{bundleId, source, ToJsonText(EventRewardSourceData{.EventId = eventId})};
        // With 0 coins the bundle still exists but holds no items, which is not the same as no
        // bundle at all.
        if (coins > 0) bundle.Items = {CoinItem(coins)};
        m_driver.ServerControl({"put-bundle", ToJsonText(bundle)});
    }
    // The server only answers when there is something to tell it.
    void Refresh() {
        Service<ClientOperationManager>()->Apply<ClientOperations::JoinEndGameEventOperation>();
        ASSERT_TRUE(Sync());
    }
    void Join(const EndGameEventResponse& event) {
        Announce({event});
        // The start popup is reached from the map, so the map is entered again once the event is
        // known.
        ReturnToMap();
        Run("to EndGameEventStartPopup\ntap EndGameEventStartPopup/Panel/Ok\nto-map");
        // Tapping Ok only begins the joining. Waiting for the lock to go as well keeps the next
        // step of a test from running into it.
        m_driver.RunUntil([] { return Manager()->IsParticipatingInEvent() && !IsLocked(); }, "the event to be joined");
    }
    static void StartLevel(int number) { Service<CoreManagerCasual>()->LoadLevel(LevelType::EndGameEvent, number); }
    static bool EndWasShown(const std::string& id) {
        // The preference holds a single id, so this answers only for the event whose end was shown
        // last.
        return Service<IUserPrefs>()->GetString("EndGameIdEndShown") == id;
    }
    Json Reported(const std::string& name) {
        // The pause gives the report time to arrive.
        Run("seconds 2");
        const std::string line = m_driver.ServerControl({"events", name});
        // The answer has text before its JSON, which is cut off at the first brace. If there is no
        // brace, substr throws and the test fails.
        return Json::Parse(line.substr(line.find('{')));
    }

    Lifetime m_listening;
};

} // namespace

TEST_F(EndGameEvent, TheClockMovesItFromUpcomingToCurrentToEnded) {
    std::string trace;
    // The trace gathers one mark for each change: the id of the current event, or "-" for none.
    // "-A-" thus reads as none, then A, then none again.
    Manager()
        ->CurrentEventObservable()
        .Map([](const auto& event) { return event ? event->EventId : "-"; })
        .DistinctUntilChanged()
        .Subscribe(m_listening, [&](const std::string& id) { trace += id; });
    EndGameEventResponse tooHigh = Event("high", -10, AnHour);
    // This event is already running, but its cap of 30 is far above the player's level 5, so it
    // must not become the current one.
    tooHigh.MaxSagaLevel = 30;
    Announce({tooHigh, Event("A", 5, 20)});
    // The manager counts as active although no event is current yet, and the level it asks for is
    // the 30 of the running event, not the 4 of the coming one.
    EXPECT_TRUE(Manager()->IsEventActive());
    EXPECT_EQ(Manager()->GetUpcomingEvent()->EventId, "A");
    EXPECT_EQ(Manager()->GetCachedMaxSagaLevel(), 30);
    EXPECT_EQ(Manager()->GetLevelRequirement(), 30);
    EXPECT_EQ(trace, "-");

    // A starts after 5 seconds and ends after 20. The clock stands at 7 here and at 22 after the
    // next wait.
    Run("seconds 7");
    EXPECT_EQ(trace, "-A");
    EXPECT_TRUE(Manager()->IsUserInteractionRequired());
    Run("seconds 15");
    EXPECT_EQ(trace, "-A-");
    EXPECT_FALSE(Manager()->GetEndedEvent()) << "The player never saw it begin";
}

TEST_F(EndGameEvent, AMissingListOrNetworkLeavesNoEvent) {
    Announce({Event("A", -10, AnHour)});
    // A state of null stands for a list that is missing altogether, unlike the empty list that
    // Announce({}) sends.
    m_driver.ServerControl({"put-state", "endGameEvents", "null"});
    Refresh();
    EXPECT_FALSE(Manager()->IsEventActive());

    Announce({Event("A", -10, AnHour)});
    EXPECT_TRUE(Manager()->GetCurrentEvent());
    Run("network off\nseconds 10");
    ReturnToMap();
    // The event's end is still an hour away, so it is the lost network that removes it.
    EXPECT_FALSE(Manager()->GetCurrentEvent());
}

TEST_F(EndGameEvent, JoiningSetsAReminderAndAWinScoresAPoint) {
    std::string reminder;
    // The subscription comes before Join because the reminder is requested while joining.
    EventManager::AsObservable<NotificationRequestEvent>().Subscribe(
        m_listening, [&](const NotificationRequestEvent& request) { reminder += request.NotificationId; });
    Join(Event("A", -10, AnHour));
    // The ids are strung together, so equality also shows that exactly one reminder was requested.
    EXPECT_EQ(reminder, "brisas_challenge_event_end");

    const int level = Manager()->GetNextLevelIndex();
    // Nothing has been won yet, so the first entry of LevelDifficulty applies.
    EXPECT_EQ(Service<ILevelContentManager>()->GetLevelDifficulty(level), LevelDifficulty::Easy);
    // Asking again gives the same level: the draw can be repeated and does not advance with each
    // call.
    EXPECT_EQ(Manager()->GetNextLevelIndex(), level);
    StartLevel(1);
    Run("wait-turn\nautoplay\nexpect-output won");

    const Json progress = Reported("event_progress");
    // The explicit std::pair sets the element type, which lets the other rows be plain braces.
    for (const auto& [key, value] : {std::pair{"event_name", "eoc"},
                                     {"event_id", "A"},
                                     {"leaderboard_id", "77"},
                                     {"leaderboard_position", "2"},
                                     {"reward_tier", "2"},
                                     {"points_total", "1"},
                                     {"event_level_index", "1"},
                                     {"game_mode", "eoc"}}) {
        // A field that is absent reads as "" and so fails against its expected value.
        EXPECT_EQ(progress[key].StringOr(""), value) << key;
    }
    Run("to-map");
    // A win in the event leaves the saga's level where it was.
    EXPECT_EQ(Service<Inventory>()->GetSagaLevel(), Cap + 1);
}

TEST_F(EndGameEvent, NoLevelIsDrawnFromAFaultyEventAndNoneIsStarted) {
    EndGameEventResponse event = Event("A", -10, AnHour);
    // The draw's seed is the low half of the start.
    event.Start &= ~0xFFFFFFFFLL;
    Join(event);
    // Clearing the low 32 bits moves the start back by less than 2^32 ms, about 50 days, so the
    // event is still running. A seed of 0 is a valid one and must lead to a level that can be
    // played.
    ASSERT_EQ(Manager()->Seed(), 0);
    StartLevel(Manager()->GetNextLevelIndex());
    Run("wait-turn");

    // An empty list and two numbers that are no difficulty: for each of them the index is 0, which
    // means no level.
    for (const std::vector<int>& difficulties : {std::vector<int>{}, {6}, {-1}}) {
        event.LevelDifficulty = difficulties;
        Announce({event});
        EXPECT_EQ(Manager()->GetNextLevelIndex(), 0);
    }
    Announce({});
    EXPECT_EQ(Manager()->GetNextLevelIndex(), 0);
    Service<CoreManagerCasual>()->LoadNextLevel();
    EXPECT_FALSE(Service<CoreManagerCasual>()->IsLoadingLevel()) << "The level after the last is no level";
    // The map must stay usable after the refused start.
    Run("wait-tappable PlayButton");

    // Nor does the map's button start one.
    event.LevelDifficulty = {};
    Announce({event});
    Run("wait-tappable ChallengePlayButton\ntap ChallengePlayButton\nseconds 2");
    EXPECT_FALSE(Service<CoreManagerCasual>()->IsLoadingLevel());
    EXPECT_FALSE(PopupHost::IsOpen<PreLevelPopup>());
    // The tap did nothing, but the button has to accept another.
    Run("wait-tappable ChallengePlayButton");
}

TEST_F(EndGameEvent, ItsEndGivesThePlacesChestAndClaimsTheGroupsEmptyShare) {
    EndGameEventResponse event = Event("A", -10, 20);
    event.Progress.Score = 3;
    Join(event);
    // The coins are read after joining and before the bundles arrive, so the difference at the end
    // is the event's alone.
    const int coins = Coins();
    Grant(BundleSourceType::EndGameEvent, "A", "A", 50);
    Grant(BundleSourceType::EndGameEventCoOp, "A_co-op", "A", 0);
    Refresh();
    // The event ends 20 seconds after it was made, so 30 seconds take the clock past its end.
    Run("seconds 30");
    // The end popup's chest gives the place's coins.
    Run("to EndGameEventEndPopup\nto-map");
    m_driver.RunUntil([] { return EndWasShown("A"); }, "the event's end");
    EXPECT_FALSE(Manager()->GetExistingCooperativeRewardBundle()) << "An empty bundle is claimed unseen";
    EXPECT_EQ(Manager()->GetReachedCooperativeRewards(event), std::vector{CoinItem(7)});
    const Json report = Reported("event_complete");
    // The group's score is the board's 12, while the player's own points are the 3 set in
    // Progress.
    EXPECT_EQ(report["co_op_score"].AsString(), "12");
    EXPECT_EQ(report["points_total"].AsString(), "3");

    // Completing once more must pay nothing: the gain stays at the place's 50 coins.
    Manager()->CompleteEvent({});
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(Manager()->HasEventToComplete());
}

// The end's chest is the place's; off the board, where no place's chest is owed one, it is the popup's own chest, not
// an image without a picture, which draws a white square in the rays; and with nothing owed there is no chest.
TEST_F(EndGameEvent, ItsEndShowsThePlacesChestTheDefaultOffTheBoardAndNoneWithNothingOwed) {
    // The place on the board and the coins owed vary separately. "off" is owed 20 coins without a
    // place, so it shows the default chest and "-"; "none" has a place but no bundle, so the
    // NoReward part is shown.
    const struct {
        std::string id;
        bool onTheBoard;
        int coins;
        std::string chest; // none: hidden
        std::string place;
    } cases[] = {{"placed", true, 50, "icon-starchest", "Reward/Place \"Your place: 2\""},
                 {"off", false, 20, "icon-chest-sun", "Reward/Place \"Your place: -\""},
                 {"none", true, 0, "", "NoReward/Place \"Your place: 2\""}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        EndGameEventResponse event = Event(each.id, -10, 20);
        if (!each.onTheBoard) event.Leaderboard->Players[1].Tag = "another";
        Join(event);
        // With nothing owed no bundle is put at all, as Grant with 0 coins would leave an empty
        // one.
        if (each.coins > 0) Grant(BundleSourceType::EndGameEvent, each.id, each.id, each.coins);
        Refresh();
        Run("seconds 30\nto EndGameEventEndPopup\nseconds 1");
        Run("expect-text EndGameEventEndPopup/Panel/" + each.place);
        // In the last case the chest is hidden, and only a search that includes inactive objects
        // finds it.
        const Ref<SceneObject> chest = Scenes::Find("EndGameEventEndPopup/Panel/Reward/Chest", Inactive::Include);
        ASSERT_TRUE(chest);
        const Ref<Image> image = chest->GetComponent<Image>();
        if (each.chest.empty()) {
            EXPECT_FALSE(chest->IsActiveInHierarchy());
        } else {
            EXPECT_TRUE(chest->IsActiveInHierarchy());
            ASSERT_TRUE(image->GetSprite());
            EXPECT_EQ(image->GetSprite()->Name(), each.chest);
            Picture("end-game-end-" + each.id);
        }
        Run("to-map");
        // The cases share one client, so each end must be recorded as shown before the next event
        // is joined.
        m_driver.RunUntil([&each] { return EndWasShown(each.id); }, "the event's end");
    }
}

TEST_F(EndGameEvent, AfterAReinstallTheGroupsBundleAloneEndsIt) {
    // This client never joined and its tag is not on the board, so the event id inside the bundle
    // is the only link between the player and the event, which ended ten seconds ago.
    Grant(BundleSourceType::EndGameEventCoOp, "A_co-op", "A", 0);
    EndGameEventResponse event = Event("A", -100, -10);
    event.Leaderboard->Players[1].Tag = "another";
    Announce({event});
    Run("to EndGameEventEndPopup\nto-map");
    m_driver.RunUntil([] { return EndWasShown("A"); }, "the event's end");
    EXPECT_FALSE(Manager()->GetEndedEvent());
    // Off the board there is no place, which is reported as tier 0.
    EXPECT_EQ(Reported("event_complete")["reward_tier"].AsString(), "0");
}

// Once the meter has handed out the group's share, nothing pairs the player with the event any more: the end goes on
// with the event that it began with.
TEST_F(EndGameEvent, AfterAReinstallTheGroupsShareIsHandedOutAndTheEndStillShown) {
    Grant(BundleSourceType::EndGameEventCoOp, "A_co-op", "A", 7);
    EndGameEventResponse event = Event("A", -100, -10);
    event.Leaderboard->Players[1].Tag = "another";
    const int coins = Coins();
    Announce({event});
    // The info popup comes first, since its meter hands out the share. The reward popup must be
    // claimed and gone before the end popup can follow.
    Run("to EndGameEventInfoPopup\nwait SimpleRewardPopup\nwait-tappable ClaimButton\ntap ClaimButton");
    Run("wait-gone SimpleRewardPopup");
    Run("to EndGameEventEndPopup\nto-map");
    m_driver.RunUntil([] { return EndWasShown("A"); }, "the event's end");
    // Exactly 7 more: the end does not pay the share a second time.
    EXPECT_EQ(Coins(), coins + 7);
}

TEST_F(EndGameEvent, OnlyTheRewardsOfEventsNoLongerListedAreClaimedAsPast) {
    // The amounts 1, 10 and 100 make each sum unique, so a gain of 11 shows which bundles were
    // claimed.
    Grant(BundleSourceType::EndGameEvent, "old", "old", 1);
    Grant(BundleSourceType::EndGameEventCoOp, "old_co-op", "old", 10);
    // The event of this bundle has not begun, but it is listed, so its 100 coins are not past
    // rewards.
    Grant(BundleSourceType::EndGameEvent, "early", "A", 100);
    Announce({Event("A", AnHour, 2 * AnHour)});

    const int coins = Coins();
    EXPECT_EQ(Manager()->ClaimPastEventRewards(), 2);
    EXPECT_EQ(Coins(), coins + 11);
}

// The group's meter of an event whose only mark asks for nothing: the mark is reached at once, and of its three
// rewards only the two that its slots show fly into the chest.
TEST_F(EndGameEvent, AMarkOfNoPointsFillsTheMeterAndOnlyTheRewardsOnItFly) {
    EndGameEventResponse event = Event("A", -10, AnHour);
    event.CooperativeRewards = {{0, {CoinItem(7), {ItemType::PowerUp, 2, "ChillingWind"}, CoinItem(3)}}};
    Join(event);
    Run("tap EndGameEventStatus/Open\nwait EndGameEventInfoPopup");
    const Ref<EndGameEventInfoPopup> popup = PopupHost::GetOpenedPopup<EndGameEventInfoPopup>();
    ASSERT_TRUE(popup);

    std::size_t mostInFlight = 0;
    m_driver.RunUntil(
        [&] {
            // Rewards take off and land between checks, so the highest number seen is kept while
            // waiting.
            mostInFlight = std::max(mostInFlight, popup->GetComponentsInChildren<RewardObjectFloater>().size());
            // Both conditions are needed, because the mark may already be claimed while its
            // rewards are still flying.
            return Manager()->IsCooperativeRewardClaimed(0) &&
                   popup->GetComponentsInChildren<RewardObjectFloater>().empty();
        },
        "the mark's rewards to land");
    EXPECT_EQ(mostInFlight, 2U);
    // Nought of nought points has to read as a full meter.
    EXPECT_FLOAT_EQ(popup->GetComponentInChildren<Meter>()->GetCurrentFill(), 1.F);
}

TEST_F(EndGameEvent, ABoardThatComesInWhileTheScreenIsOpenIsScrolledToThePlayer) {
    EndGameEventResponse event = Event("A", -10, AnHour);
    // A board without players keeps the popup on its loading view, which is checked below.
    event.Leaderboard = std::make_shared<EventLeaderboardResponse>(EventLeaderboardResponse{{}, 0, 77});
    Join(event);
    Run("tap EndGameEventStatus/Open\nwait EndGameEventInfoPopup\nseconds 1");
    const Ref<EndGameEventInfoPopup> popup = PopupHost::GetOpenedPopup<EndGameEventInfoPopup>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Scenes::Find("EndGameEventInfoPopup/Panel/Loading")->IsActiveInHierarchy());
    // The list may be hidden while the board loads, so inactive objects are searched too.
    const Ref<ScrollView> board = popup->GetComponentInChildren<ScrollView>(Inactive::Include);
    ASSERT_TRUE(board);

    // The player comes last of thirty.
    const std::string tag = Service<PaddockMeta::PlayerProfile>()->GetPlayerTag();
    event.Leaderboard = std::make_shared<EventLeaderboardResponse>(EventLeaderboardResponse{{}, 30, 77});
    for (int place = 0; place < 30; ++place) {
        EventLeaderboardResponse::Player& player = event.Leaderboard->Players.emplace_back();
        // The scores fall from 100 to 71, which puts the player, at index 29, last.
        player.Score = 100 - place;
        player.Tag = place == 29 ? tag : "other" + std::to_string(place);
    }
    // The popup stays open meanwhile, so the new board has to reach a view that is already built.
    Announce({event});
    Run("seconds 1");
    ASSERT_TRUE(Scenes::Find("EndGameEventInfoPopup/Panel/Event")->IsActiveInHierarchy());
    // A list at its top reads 1; the player's row is at its foot.
    EXPECT_LT(board->NormalizedPosition().y, 0.1F) << "The board stays at its top, away from the player";
}
