#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"

#include <string>

#include "app/scenes/GlobalState.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/responses/PlayerStateResponse.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/SceneEvents.h"
#include "engine/base/Format.h"
#include "engine/reflect/Serialize.h"
#include "level/model/LevelType.h"
#include "meta/economy/inventory/Inventory.h"
#include "meta/events/teamvsteam/TeamVsTeamLocalProgress.h"
#include "meta/events/teamvsteam/TugOfWarScoreMapper.h"
#include "meta/map/mailbox/InternalMailbox.h"
#include "support/GameTest.h"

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
    static std::int64_t Now() { return Service<ClientOperationManager>()->ServerUTCTime(); }

    // An event of seven daily rounds that began `since` milliseconds ago; `progress` is its JSON, or empty.
    static void Receive(std::int64_t since, const std::string& progress = "", int coolDownMinutes = 60,
                        const std::string& id = "ev1") {
        const std::int64_t start = Now() - since;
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

TEST_F(TeamVsTeamTest, AServerJoinIsTakenUpOnceAndTokensCountOnlyInTheActiveRound) {
    Manager()->DeleteLocalProgress();
    Manager()->LoadLocalProgress();
    const std::int64_t selected = Now() - Day / 2;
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
    Manager()->OnEventJoined("ev1", 2, 3, 4, Now() - Day - Day / 2);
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

TEST_F(TeamVsTeamTest, RewardBundlesAreKnownByTheirIdsAndClaimedOnce) {
    Manager()->OnEventJoined("ev1", 1, 2, 5, Now() - 2 * Day);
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
    Manager()->OnEventJoined("ev1", 1, 1, 7, Now());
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

} // namespace
