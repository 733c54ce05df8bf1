#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"

#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <string>

#include "backend/responses/PlayerStateResponse.h"
#include "backend/save/UserPrefs.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/SceneEvents.h"
#include "core/util/rules/LevelType.h"
#include "economy/inventory/Inventory.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventStartPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamLocalProgress.h"
#include "meta/events/teamvsteam/TeamVsTeamProgressScreen.h"
#include "meta/events/teamvsteam/TeamVsTeamRewardViews.h"
#include "meta/events/teamvsteam/TugOfWarScoreMapper.h"
#include "services/mailbox/InternalMailbox.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr std::int64_t Day = 86'400'000;

TEST(TeamVsTeamLocalProgress, KeepsOneSideARoundAndCountsItsChanges) {
    TeamVsTeamLocalProgress stored = FromJsonText<TeamVsTeamLocalProgress>("{}");
    EXPECT_EQ(stored.GetTeamForRound(1), TvT::Team::Undefined);
    EXPECT_EQ(stored.teams.size(), 16U);

    TeamVsTeamLocalProgress joined(7);
    joined.SetTeamForRound(TvT::Team::TeamB, 3);
    joined.SetTeamForRound(TvT::Team::TeamA, 8);
    EXPECT_EQ(joined.teams.size(), 7U);
    EXPECT_EQ(joined.GetTeamForRound(3), TvT::Team::TeamB);
    EXPECT_EQ(joined.GetTeamsCount(), 1);

    using enum TvT::Team;
    TeamVsTeamLocalProgress walk(6);
    int round = 0;
    for (const TvT::Team team : {TeamA, TeamA, TeamB, Undefined, TeamB, TeamA}) {
        walk.SetTeamForRound(team, ++round);
    }
    EXPECT_EQ(walk.GetTeamsChangeCount(), 3);
    EXPECT_EQ(walk.GetTeamsCount(), 5);

    // It reads back what it wrote.
    walk.scores.Set("AB12", 4);
    const auto copy = FromJsonText<TeamVsTeamLocalProgress>(ToJsonText(walk));
    EXPECT_EQ(copy.teams, walk.teams);
    EXPECT_EQ(*copy.scores.Find("AB12"), 4);
}

TEST(TugOfWarScoreMapper, GivesOneSideAHeadStartAndRoundsHalvesToEven) {
    TeamVsTeamEventResponse event;
    event.Start = 1'000'000;
    const TugOfWarScoreMapper first(event, 3);
    const TugOfWarScoreMapper again(event, 3);
    EXPECT_EQ(first.OrigScoreTeamA(), again.OrigScoreTeamA());
    EXPECT_EQ(first.OrigScoreTeamA() + first.OrigScoreTeamB(), 25);
    EXPECT_EQ(first.CalculateTugOfWarValue(0, 0), first.OrigScoreTeamA());

    // A round whose head start is side A's.
    int day = 1;
    while (TugOfWarScoreMapper(event, day).OrigScoreTeamA() != 13)
        ++day;
    const TugOfWarScoreMapper mapper(event, day);
    EXPECT_EQ(mapper.CalculateTugOfWarValue(12, 13), 12); // 25 of 50: 12.5
    EXPECT_EQ(mapper.CalculateTugOfWarValue(14, 11), 14); // 27 of 50: 13.5
    EXPECT_EQ(mapper.CalculateTugOfWarValue(10, 0), 16);  // 23 of 35
}

class TeamVsTeamTest : public GameTest {
protected:
    void SetUp() override { Run("to-map"); }

    static Ref<TeamVsTeamEventManager> Manager() { return Service<TeamVsTeamEventManager>(); }

    // An event of seven daily rounds that began `since` milliseconds ago; `progress` is its JSON, or empty.
    static void Receive(std::int64_t since, const std::string& progress = "", int coolDownMinutes = 60,
                        const std::string& id = "ev1") {
        const std::int64_t start = ServerNow() - since;
        const std::string json = Format(
            R"({{"teamVsTeamEvents": [{{"eventId": "{0}", "type": "TEAM_VS_TEAM", "start": {1}, "end": {2},
                "requiredSagaLevel": 1, "coolDownMinutes": {3}, "tugOfWarCap": 25, "dailyRewardTimerMinutes": 1440,
                "configuration": {{"skin": "halloween"}},
                "dailyRewards": [{{"day": 1}}, {{"day": 2}}, {{"day": 3}}, {{"day": 5}}, {{"day": 4}}],
                "promptsAndResponses": [{{"round": 1, "prompt": "q1", "responseA": "answer1", "responseB": "answer2"}}]
                {4}}}]}})",
            id, start, start + 7 * Day, coolDownMinutes, progress.empty() ? "" : ", \"progress\": " + progress);
        Manager()->SetData(FromJsonText<PlayerStateResponse>(json));
    }

    static void Bundles(std::vector<InventoryItemBundle> bundles) {
        Service<Inventory>()->ReplaceInventory({}, std::move(bundles), {});
    }

    static InventoryItemBundle Bundle(std::string id, BundleSourceType source = BundleSourceType::TeamVsTeamEvent) {
        return {.Id = std::move(id), .Source = source, .Items = {{ItemType::Currency, 5, "HardCoin"}}};
    }
};

TEST_F(TeamVsTeamTest, RoundsFollowTheServersClockAndJoiningClosesBeforeTheEnd) {
    Receive(Day);
    const auto event = Manager()->GetEvent("ev1");
    ASSERT_TRUE(event);
    EXPECT_EQ(Manager()->GetCurrentRewardDay(event), 2);
    EXPECT_EQ(Manager()->GetDay(event, event->Start + Day - 1), 1);
    EXPECT_EQ(Manager()->GetLastRewardDay(event), 4);
    EXPECT_EQ(Manager()->GetRemainingDays(event), 6);
    EXPECT_TRUE(Manager()->CanJoin(event));
    EXPECT_EQ(TeamVsTeamEventManager::GetResponseText(event, TeamVsTeamEventManager::GetPromptAndResponses(event, 1),
                                                      TvT::Team::TeamA),
              "TEAM_VS_TEAM_EVENT/HALLOWEEN/answer1");
    EXPECT_EQ(TeamVsTeamEventManager::GetPromptAndResponses(event, 2), nullptr);

    // Within the cool-down the event is current, but closed to newcomers.
    Receive(7 * Day - 30 * 60'000);
    EXPECT_TRUE(Manager()->GetCurrentEvent());
    EXPECT_FALSE(Manager()->CanJoin(Manager()->GetEvent("ev1")));
}

// The server's dates are taken as they come: one far out of the clock's range neither opens an event that has ended
// nor closes one that is open.
TEST_F(TeamVsTeamTest, JoiningHoldsForDatesAtTheEndsOfTheClock) {
    constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Ages = std::numeric_limits<std::int64_t>::min();
    const struct {
        std::int64_t end;
        int coolDownMinutes;
        bool open;
    } cases[] = {{Never, -1, true}, {Never, 60, true}, {Ages, 60, false}, {Ages, -1, false}};
    for (const auto& tried : cases) {
        auto event = std::make_shared<TeamVsTeamEventResponse>();
        event->Start = ServerNow() - Day;
        event->End = tried.end;
        event->CoolDownMinutes = tried.coolDownMinutes;
        EXPECT_EQ(Manager()->CanJoin(event), tried.open) << tried.end << " " << tried.coolDownMinutes;
    }
}

TEST_F(TeamVsTeamTest, AServerJoinIsTakenUpOnceAndTokensCountOnlyInTheActiveRound) {
    Manager()->DeleteLocalProgress();
    Manager()->LoadLocalProgress();
    const std::int64_t selected = ServerNow() - Day / 2;
    Receive(2 * Day + Day / 2, Format(R"({{"team": 2, "teamSelectedOn": {0}, "scoreTime": {0}}})", selected));
    EXPECT_EQ(Manager()->GetLocalTeamForRound("ev1", 3), TvT::Team::TeamB);
    EXPECT_EQ(Manager()->GetActiveRound("ev1"), 3);
    EXPECT_TRUE(Manager()->HasEventStartBeenShown(Manager()->GetEvent("ev1")));

    // Taking a side again changes nothing; the record is rebuilt only when there is none.
    Manager()->OnTeamSet("other", 1, 3);
    Receive(2 * Day + Day / 2, R"({"team": 1, "teamSelectedOn": 5})");
    EXPECT_EQ(Manager()->GetLocalTeamForRound("ev1", 3), TvT::Team::TeamB);

    // A level that began while joined earns a token, two with the doubler.
    ::EventManager::Send(Event_OnStartLoadingLevel(4, LevelType::Saga));
    ::EventManager::Send(SimpleEvent::LevelCompleted);
    EXPECT_EQ(Manager()->CurrentEventScore(), 1);
    EXPECT_EQ(Manager()->GetLatestCollectedTokens("ev1"), 1);

    // Once the round is over, levels earn nothing until the active round moves on.
    Receive(3 * Day + Day / 2, R"({"team": 2})");
    Manager()->OnEventJoined("ev1", 2, 3, 4, ServerNow() - Day - Day / 2);
    ::EventManager::Send(Event_OnStartLoadingLevel(4, LevelType::Saga));
    ::EventManager::Send(SimpleEvent::LevelCompleted);
    EXPECT_EQ(Manager()->CurrentEventScore(), 0);
    EXPECT_TRUE(Manager()->HasUnresolvedRound(Manager()->GetEvent("ev1")));
    Manager()->ResolveDay("ev1", 3);
    EXPECT_FALSE(Manager()->HasUnresolvedRound(Manager()->GetEvent("ev1")));

    // The flight of the tokens is queued on the way back to the map while some are unseen.
    const auto messages = [] { return Service<InternalMailbox>()->GetMessages().size(); };
    const std::size_t before = messages();
    Manager()->SetActiveRound("ev1", 4);
    ::EventManager::Send(Event_OnStartLoadingLevel(4, LevelType::Saga));
    ::EventManager::Send(SimpleEvent::LevelCompleted);
    ::EventManager::Send(Event_OnTransitionStarted(GlobalState::Core, GlobalState::Meta));
    EXPECT_EQ(messages(), before + 1);
    Manager()->OnCollectedTokensVisualized("ev1", 1);
    EXPECT_EQ(Manager()->GetLatestCollectedTokens("ev1"), 0);
}

// The round of the score last seen, taken up from the server's record, waits for the next save; a look at the doubler
// that finds none is one.
TEST_F(TeamVsTeamTest, TheDoublersLookWritesTheRecordWithWhatWaitedForTheNextSave) {
    Manager()->DeleteLocalProgress();
    Manager()->LoadLocalProgress();
    const std::int64_t selected = ServerNow() - Day / 2;
    Receive(2 * Day + Day / 2, Format(R"({{"team": 2, "teamSelectedOn": {0}, "scoreTime": {0}}})", selected));
    ASSERT_EQ(Manager()->GetLocalProgressDay("ev1"), 3);

    Manager()->CheckTokenDoublerStatus();
    Manager()->LoadLocalProgress();
    EXPECT_EQ(Manager()->GetLocalProgressDay("ev1"), 3);
}

TEST_F(TeamVsTeamTest, RewardBundlesAreKnownByTheirIdsAndClaimedOnce) {
    Manager()->OnEventJoined("ev1", 1, 2, 5, ServerNow() - 2 * Day);
    Receive(3 * Day, R"({"team": 1})");
    Bundles({Bundle("ev1_2"), Bundle("ev1_x"), Bundle("ev1_2_b"), Bundle("ev2_1"),
             Bundle("ev1_completion", BundleSourceType::TeamVsTeamEventCompletion)});

    const auto rounds = Manager()->GetExistingRoundRewardBundles("ev1");
    ASSERT_EQ(rounds.size(), 1U);
    EXPECT_EQ(rounds.begin()->first, 2);
    EXPECT_TRUE(Manager()->FindExistingCompletionBundle("ev1"));
    const auto event = Manager()->GetEvent("ev1");
    EXPECT_TRUE(Manager()->HasUnclaimedRewards(event));
    // An event counts as ended only once it is over and its completion reward has come.
    EXPECT_FALSE(Manager()->HasEventEnded(*event));

    Manager()->ClaimRewardBundle(Manager()->FindExistingRoundRewardBundle("ev1", 2));
    EXPECT_FALSE(Manager()->FindExistingRoundRewardBundle("ev1", 2));
    EXPECT_FALSE(Manager()->HasUnclaimedRewards(event));

    Manager()->UpdateProgress(event, TvT::Team::TeamA);
    EXPECT_EQ(Manager()->GetLocalProgress("ev1")->rewardsReached, 1);
    EXPECT_EQ(Manager()->GetLocalProgress("ev1")->dailyCollectedTokens, 0);
}

TEST_F(TeamVsTeamTest, TheCacheOfScoresGivesEachGainOnce) {
    Manager()->OnEventJoined("ev1", 1, 1, 7, ServerNow());
    TeamVsTeamMember member;
    member.Tag = "T1";
    member.Score = 10;
    EXPECT_EQ(Manager()->UpdatePlayerScoreCache("ev1", member), 0);
    member.Score = 7;
    EXPECT_EQ(Manager()->UpdatePlayerScoreCache("ev1", member), 0);
    member.Score = 12;
    EXPECT_EQ(Manager()->UpdatePlayerScoreCache("ev1", member), 5);
    EXPECT_EQ(Manager()->UpdatePlayerScoreCache("other", member), 0);

    int score = 0;
    Manager()->SetTugOfWarScore("ev1", 2, 17);
    EXPECT_TRUE(Manager()->GetLocalTugOfWarScore("ev1", 2, score));
    EXPECT_FALSE(Manager()->GetLocalTugOfWarScore("ev1", 3, score));
    EXPECT_EQ(score, 17);

    Manager()->SetActiveRound("ev1", 4);
    Manager()->SetActiveRound("ev1", 2);
    EXPECT_EQ(Manager()->GetActiveRound("ev1"), 4);
}

TEST_F(TeamVsTeamTest, TheRecordIsThatOfTheSaveFilesPlayerAndNeverWrittenOverItUnread) {
    const Ref<UserPrefs> prefs = Service<UserPrefs>();
    const std::string player = prefs->CurrentUserId();
    Manager()->OnEventJoined("ev1", 2, 1, 7, ServerNow());

    // At the game's start the save file is not open yet; the first look after it is reads the player's record.
    prefs->Reset();
    Manager()->LoadLocalProgress();
    prefs->LeanInit();
    Manager()->SaveLocalProgress();
    EXPECT_TRUE(Strings::Contains(prefs->GetString(TeamVsTeamEventManager::LOCAL_PROGRESS_KEY), "ev1"));
    EXPECT_TRUE(Manager()->HasLocalProgress("ev1"));

    // Another player's save file has a record of its own, and this one is not written into it.
    ASSERT_TRUE(prefs->SwitchToAccount("second-player"));
    EXPECT_FALSE(Manager()->HasAnyLocalProgress());
    Manager()->SaveLocalProgress();
    EXPECT_FALSE(Strings::Contains(prefs->GetString(TeamVsTeamEventManager::LOCAL_PROGRESS_KEY), "ev1"));

    ASSERT_TRUE(prefs->SwitchToAccount(player));
    EXPECT_EQ(Manager()->GetLocalTeamForRound("ev1", 1), TvT::Team::TeamB);
}

TEST_F(TeamVsTeamTest, ARecordOfAnEventThatIsOverNeitherScoresForTheNextNorKeepsItsServerJoinOut) {
    Manager()->OnEventJoined("ev0", 1, 1, 7, ServerNow() - 10 * Day);
    Manager()->GetLocalProgress("ev0")->collectedTokens = 5;

    Receive(2 * Day + Day / 2);
    EXPECT_EQ(Manager()->CurrentEventScore(), 0);

    // Joined on another device: the server's record takes the place of the old one.
    const std::int64_t selected = ServerNow() - Day / 2;
    Receive(2 * Day + Day / 2, Format(R"({{"team": 2, "teamSelectedOn": {0}, "scoreTime": {0}}})", selected));
    EXPECT_EQ(Manager()->GetLocalTeamForRound("ev1", 3), TvT::Team::TeamB);
    EXPECT_EQ(Manager()->CurrentEventScore(), 0);
}

// Each popup of the event hands its flow on to the other, or ends it: one that finds the other open already ends its
// own, or the map's action that waits for it would wait for ever.
TEST_F(TeamVsTeamTest, APopupThatFindsTheOtherOpenAlreadyEndsItsFlow) {
    Run("map-at 12\nserver level 16\nrestart\nto TeamVsTeamEventStartPopup\n"
        "tap TeamVsTeamEventStartPopup/Panel/Sides/SideB/Choose\nwait TeamVsTeamEventInfoPopup\n"
        "tap TeamVsTeamEventInfoPopup/Panel/Close\nwait-gone TeamVsTeamEventInfoPopup\n"
        "server tvt-bot-tokens 0\nserver advance 86400\nrestart\nwait TeamVsTeamEventInfoPopup");
    const auto ended = [](const Observable<>& flow) {
        const auto done = std::make_shared<bool>(false);
        flow.SubscribeToCompletion(Owner::Run(), [done] { *done = true; });
        return done;
    };

    // The map's action waits on the popup that concludes the last round, while the start of the next is open.
    const Ref<TeamVsTeamEventInfoPopup> info = PopupHost::GetOpenedPopup<TeamVsTeamEventInfoPopup>();
    ASSERT_TRUE(info && info->FlowCompleted());
    const auto infoEnded = ended(*info->FlowCompleted());
    ASSERT_TRUE(TeamVsTeamEventStartPopup::Show(Manager()->GetCurrentEvent(), std::nullopt));
    Run("wait TeamVsTeamEventInfoPopup/RewardScreen\ncall TeamVsTeamRewardScreen.OnClose\n"
        "wait-gone TeamVsTeamEventInfoPopup");
    EXPECT_TRUE(*infoEnded);

    // And the start popup, with a side chosen, finds an info popup open.
    const Ref<TeamVsTeamEventStartPopup> start = PopupHost::GetOpenedPopup<TeamVsTeamEventStartPopup>();
    ASSERT_TRUE(start);
    const auto startEnded = ended(start->FlowCompleted());
    ASSERT_TRUE(TeamVsTeamEventInfoPopup::Show(Manager()->GetCurrentEvent(), std::nullopt));
    ::EventManager::Send(Event_CelebritySelected(TvT::Team::TeamA));
    Run("wait-gone TeamVsTeamEventStartPopup");
    EXPECT_TRUE(*startEnded);
    EXPECT_TRUE(PopupHost::IsOpen<TeamVsTeamEventInfoPopup>());
}

// The tabs lead the top row clear of the way-to-play button in the popup's corner, on whichever side that stands.
TEST_F(TeamVsTeamTest, TheTabsStandClearOfTheWayToPlay) {
    Run("map-at 12\nserver level 16\nrestart\nto TeamVsTeamEventStartPopup\n"
        "tap TeamVsTeamEventStartPopup/Panel/Sides/SideB/Choose\nwait TeamVsTeamEventInfoPopup\nseconds 5");
    const auto rect = [](const std::string& name) {
        return RectTransform::Of(Scenes::Find("TeamVsTeamEventInfoPopup/Panel/" + name).Get())->ScreenRect();
    };
    for (const std::string locale : {"en-EN", "ar-AE"}) {
        Run("call UI::Localizer.SetLocale " + locale + "\nseconds 1");
        EXPECT_FALSE(rect("Top/Tabs/Rope").Overlaps(rect("Info"))) << locale;
        EXPECT_THAT(Run("proofread"), testing::Not(testing::HasSubstr("lies over"))) << locale;
    }
}

// The rope opens on the score that the player saw last, holds it while the others' tokens fly in, and only then walks
// to the server's.
TEST_F(TeamVsTeamTest, TheRopeOpensOnTheScoreLastSeenAndWalksOnOnlyOnceTheTokensHaveLanded) {
    Run("map-at 12\nserver level 16\nrestart\nto TeamVsTeamEventStartPopup\n"
        "tap TeamVsTeamEventStartPopup/Panel/Sides/SideB/Choose\nwait TeamVsTeamEventInfoPopup\nseconds 5");
    const std::string seen = Run("print CompetitionMeter.m_tugOfWarScore");
    // The player's own badge stands in the middle of the side that they chose.
    const Ref<TeamVsTeamProgressScreen> screen =
        PopupHost::GetOpenedPopup<TeamVsTeamEventInfoPopup>()->ProgressScreen();
    const Ref<Transform> row = screen->GetTeamMembersContainer(TvT::Team::TeamB);
    ASSERT_EQ(row->ChildCount(), 5);
    EXPECT_EQ(row->Child(2)->GetSceneObject()->GetComponent<TeamVsTeamPlayerAvatar>()->PlayerTag,
              Service<PaddockMeta::PlayerProfile>()->GetPlayerTag());
    Run("tap TeamVsTeamEventInfoPopup/Panel/Close\nwait-gone TeamVsTeamEventInfoPopup\n"
        "to-map");

    // Hours later the others have won tokens of their own.
    Run("server advance 7200\ntap TeamVsTeamEventButton\nwait TeamVsTeamEventInfoPopup");
    const auto score = [this] { return Run("print CompetitionMeter.m_tugOfWarScore"); };
    while (Run("print CompetitionMeter.m_tugOfWarAnimationEnabled") == "false") {
        ASSERT_EQ(score(), seen);
        Run("frames 5");
    }
    Run("seconds 5");
    const auto event = Manager()->GetCurrentEvent();
    ASSERT_TRUE(event && event->Progress);
    EXPECT_EQ(score(), std::to_string(event->Progress->TugOfWarScore));
}

// The round's reward bubble writes its amounts as counts are written everywhere else, and leaves out what it cannot
// show.
TEST_F(TeamVsTeamTest, TheRewardBubbleWritesAmountsAsTheGameWritesCounts) {
    Run("map-at 12\nserver level 16\nrestart\nto TeamVsTeamEventStartPopup\n"
        "tap TeamVsTeamEventStartPopup/Panel/Sides/SideB/Choose\nwait TeamVsTeamEventInfoPopup\nseconds 5");
    const Ref<TeamVsTeamInfoRewardBubble> bubble = Scenes::Find("TeamVsTeamEventInfoPopup/Panel/Pages/Progress/Bubble")
                                                       ->GetComponent<TeamVsTeamInfoRewardBubble>();
    ASSERT_TRUE(bubble);
    const std::vector<InventoryItemStacked> rewards = {{ItemType::Currency, 1500, "HardCoin"},
                                                       {ItemType::Timed, 90, "UnlimitedLives"},
                                                       {ItemType::PowerUp, 1, "NoSuchPowerUp"}};
    bubble->InitRewards(&rewards);
    Run("frames 2");
    const Ref<Transform> row =
        Scenes::Find("TeamVsTeamEventInfoPopup/Panel/Pages/Progress/Bubble/Rewards")->GetTransform();
    std::vector<std::string> amounts;
    for (int i = 0; i < row->ChildCount(); ++i) {
        amounts.push_back(row->Child(i)->GetSceneObject()->GetComponentInChildren<Label>()->Text());
    }
    EXPECT_THAT(amounts, testing::ElementsAre("x" + Inventory::GetItemCountText(ItemType::Currency, "HardCoin", 1500),
                                              Inventory::GetItemCountText(ItemType::Timed, "UnlimitedLives", 90)));
}

} // namespace
