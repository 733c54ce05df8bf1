#include "server/game/TeamVsTeamRounds.h"

#include <set>

#include "engine/base/Json.h"
#include "server/game/PlayerRecord.h"

namespace {

constexpr std::int64_t Day = 86'400'000;
// The third event of a weekly calendar; its id is "tvt2".
constexpr std::int64_t Start = 2 * 7 * Day;

Server::TeamVsTeamRounds Calendar(int botTokens) {
    return Server::TeamVsTeamRounds(Json::Parse(R"({
        "everyDays": 7, "groupSize": 3, "botNames": ["Ash", "Birch", "Cedar", "Dock", "Elm", "Fern"], "botTokensPerRound": )" +
                                                std::to_string(botTokens) + R"(,
        "completionItems": [[{"type": "Currency", "id": "HardCoin", "amount": 30}],
                            [{"type": "Currency", "id": "HardCoin", "amount": 20}]],
        "event": {"coolDownMinutes": 60, "tugOfWarCap": 25, "dailyRewardTimerMinutes": 1440,
                  "dailyRewards": [{"day": 1, "rewards": [{"type": "Currency", "id": "HardCoin", "amount": 5}]},
                                   {"day": 2}, {"day": 3}, {"day": 4}, {"day": 5}, {"day": 6}, {"day": 7}]}
    })"));
}

Json Scores(int tokens) {
    return Json::Object({{"tvt2", tokens}});
}

int CountBundles(const Server::PlayerRecord& player, const std::string& id) {
    return static_cast<int>(std::ranges::count(player.economy.inventory.bundles, id, &InventoryItemBundle::Id));
}

TEST(TeamVsTeamRounds, ListsTheRunningEventWithTheGroupsOfAPlayerWhoJoined) {
    const auto calendar = Calendar(10);
    Server::PlayerRecord player;
    player.tag = "PLAYER1";
    auto events = calendar.EventsFor(player, Start + Day / 2);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->EventId, "tvt2");
    EXPECT_EQ(events[0]->End - events[0]->Start, 7 * Day);
    EXPECT_FALSE(events[0]->Progress);

    EXPECT_FALSE(calendar.Join(player, "tvt2", 2, Start + Day / 2));
    events = calendar.EventsFor(player, Start + Day / 2);
    const auto& progress = events[0]->Progress;
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->Team, 2);
    EXPECT_EQ(progress->Members.size(), 3U);
    EXPECT_EQ(progress->Members[0].Tag, "PLAYER1");
    EXPECT_EQ(progress->Opponents.size(), 3U);
    EXPECT_GE(progress->TugOfWarScore, 0);
    EXPECT_LE(progress->TugOfWarScore, 25);
    // The same for everyone who asks at the same moment.
    EXPECT_EQ(calendar.EventsFor(player, Start + Day / 2)[0]->Progress->Opponents[1].Score,
              progress->Opponents[1].Score);
    // No name stands twice on the rope, on either side.
    std::set<std::string> names;
    for (const auto* side : {&progress->Members, &progress->Opponents}) {
        for (const auto& member : *side)
            names.insert(member.Nick);
    }
    EXPECT_EQ(names.size(), progress->Members.size() + progress->Opponents.size());
}

TEST(TeamVsTeamRounds, RefusesWhatThePlayerMayNotDo) {
    const auto calendar = Calendar(10);
    Server::PlayerRecord player;
    EXPECT_TRUE(calendar.Join(player, "tvt2_1", 1, Start));
    EXPECT_TRUE(calendar.Join(player, "tvt3", 1, Start));
    EXPECT_TRUE(calendar.Join(player, "tvt2", 3, Start));
    EXPECT_TRUE(calendar.Join(player, "tvt2", 1, Start + 7 * Day - 30 * 60'000));
    EXPECT_TRUE(calendar.SetTeam(player, "tvt2", 1, Start));
    EXPECT_TRUE(player.teamVsTeam.empty());
}

TEST(TeamVsTeamRounds, CountsATokenALevelTwoWithADoublerForTheSideOfTheRound) {
    const auto calendar = Calendar(0);
    Server::PlayerRecord player;
    EXPECT_FALSE(calendar.Join(player, "tvt2", 1, Start + 1000));
    calendar.Tally(player, Scores(1), Start + 2000, Start + 2000);
    calendar.Tally(player, Scores(1), Start + 3000, Start + 3000);
    calendar.Tally(player, Scores(50), Start + 4000, Start + 4000);
    EXPECT_EQ(player.teamVsTeam[0].scores[0], 2);
    // A doubler held when the level was won, though it has ended since.
    player.economy.inventory.SetCount("Timed", "TokenDoubler", static_cast<int>((Start + 6000) / 1000));
    calendar.Tally(player, Scores(60), Start + 5000, Start + 9000);
    calendar.Tally(player, Scores(70), Start + 7000, Start + 9000);
    EXPECT_EQ(player.teamVsTeam[0].scores[0], 5);

    // A round without a side counts nothing, and a side once taken holds for its round.
    calendar.Tally(player, Scores(72), Start + Day + 1000, Start + Day + 1000);
    EXPECT_EQ(player.teamVsTeam[0].scores[1], 0);
    EXPECT_FALSE(calendar.SetTeam(player, "tvt2", 2, Start + Day + 2000));
    EXPECT_FALSE(calendar.SetTeam(player, "tvt2", 1, Start + Day + 3000));
    EXPECT_EQ(player.teamVsTeam[0].teams[1], 2);
}

TEST(TeamVsTeamRounds, DatesTheSideToTheRoundItWasTakenInOnceNoEarlierRewardIsOwed) {
    const auto calendar = Calendar(0);
    Server::PlayerRecord player;
    EXPECT_FALSE(calendar.Join(player, "tvt2", 2, Start + 1000));
    calendar.Tally(player, Scores(2), Start + 2000, Start + 2000);
    const auto selectedOn = [&calendar, &player](std::int64_t now) {
        return calendar.EventsFor(player, now)[0]->Progress->TeamSelectedOn;
    };
    EXPECT_EQ(selectedOn(Start + 3000), Start + 1000);

    // A side taken before the won round is concluded, or while its reward waits, leaves the date in that round.
    Server::PlayerRecord early = player;
    EXPECT_FALSE(calendar.SetTeam(early, "tvt2", 1, Start + Day + 1000));
    EXPECT_EQ(calendar.EventsFor(early, Start + Day + 2000)[0]->Progress->TeamSelectedOn, Start + 1000);
    calendar.Conclude(player, "tvt2", Start + Day + 1000);
    ASSERT_EQ(CountBundles(player, "tvt2_1"), 1);
    Server::PlayerRecord unclaimed = player;
    EXPECT_FALSE(calendar.SetTeam(unclaimed, "tvt2", 1, Start + Day + 2000));
    EXPECT_EQ(calendar.EventsFor(unclaimed, Start + Day + 3000)[0]->Progress->TeamSelectedOn, Start + 1000);

    // Once it is claimed, the new side is dated to its own round, and a second choice in that round changes nothing.
    std::erase_if(player.economy.inventory.bundles, [](const auto& bundle) { return bundle.Id == "tvt2_1"; });
    EXPECT_FALSE(calendar.SetTeam(player, "tvt2", 1, Start + Day + 2000));
    EXPECT_FALSE(calendar.SetTeam(player, "tvt2", 2, Start + Day + 4000));
    EXPECT_EQ(selectedOn(Start + Day + 5000), Start + Day + 2000);
    EXPECT_EQ(calendar.EventsFor(player, Start + Day + 5000)[0]->Progress->Team, 1);
}

TEST(TeamVsTeamRounds, PaysTheWinnersOfEachRoundAndEveryoneAtTheEndOnce) {
    const auto calendar = Calendar(0);
    Server::PlayerRecord player;
    EXPECT_FALSE(calendar.Join(player, "tvt2", 2, Start + 1000));
    calendar.Tally(player, Scores(2), Start + 2000, Start + 2000);

    // Nothing is concluded before its round is over.
    calendar.Conclude(player, "tvt2", Start + Day - 1);
    EXPECT_EQ(CountBundles(player, "tvt2_1"), 0);
    calendar.Conclude(player, "tvt2", Start + Day + 1);
    calendar.Conclude(player, "tvt2", Start + Day + 2);
    EXPECT_EQ(CountBundles(player, "tvt2_1"), 1);
    EXPECT_EQ(player.teamVsTeam[0].concludedRounds, 1);

    // A round in which the player took no side pays nothing; the event's end pays once.
    calendar.Settle(player, Start + 3 * Day);
    EXPECT_EQ(CountBundles(player, "tvt2_completion"), 0);
    calendar.Settle(player, Start + 7 * Day);
    calendar.Settle(player, Start + 7 * Day + 5);
    EXPECT_EQ(CountBundles(player, "tvt2_2"), 0);
    EXPECT_EQ(CountBundles(player, "tvt2_completion"), 1);
    EXPECT_EQ(player.teamVsTeam[0].concludedRounds, 7);

    // The ended event stays listed while its rewards wait.
    EXPECT_EQ(calendar.EventsFor(player, Start + 7 * Day + 5).size(), 2U);
}

} // namespace
