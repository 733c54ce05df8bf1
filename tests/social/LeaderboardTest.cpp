/*
 * Pulls the global and the nearby leaderboard from the test server and checks how long a board is
 * held and how old ranks are told. Taking the server down separates the two sources: a board that
 * still comes back was held by the manager, and an empty answer means that it had been dropped.
 */
#include "core/events/EventManager.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "support/GameTest.h"

namespace {

class LeaderboardTest : public GameTest {
protected:
    LeaderboardTest() { Run("to-map"); }

    // Runs the game for a second so that the pull can finish, then returns the board the manager
    // holds, or null when it holds none. A pull that fails must still report its end, or the check
    // on done fails.
    std::shared_ptr<LeaderboardResponse> Pulled(bool global) {
        bool done = false;
        Service<LeaderboardManager>()->Pull(global).Subscribe(Owner::Run(), [&] { done = true; });
        Run("seconds 1");
        EXPECT_TRUE(done);
        return Service<LeaderboardManager>()->GetLeaderboard(global);
    }
};

TEST_F(LeaderboardTest, ABoardIsKeptForMinutesUntilTheFirstWonLevel) {
    const auto everyone = Pulled(true);
    ASSERT_TRUE(everyone);
    EXPECT_EQ(everyone->Players.size(), 50u);
    EXPECT_GT(everyone->TotalCount, 100);
    ASSERT_TRUE(everyone->PlayerScore);
    EXPECT_EQ(everyone->Players.front().SagaScore, 45);
    const auto nearby = Pulled(false);
    ASSERT_TRUE(nearby);
    EXPECT_LT(nearby->TotalCount, everyone->TotalCount);
    // PlayerPosition is used as an index from 0 into the listed players.
    EXPECT_EQ(nearby->Players.at(static_cast<std::size_t>(nearby->PlayerPosition)).Tag, everyone->PlayerScore->Tag);

    Run("server down");
    // Shared pointers compare by address, so this is the very board pulled before and not an equal
    // copy.
    EXPECT_EQ(Pulled(true), everyone);
    EventManager::Send(SimpleEvent::LevelCompleted);
    EXPECT_FALSE(Pulled(true));
    EXPECT_FALSE(Pulled(false));
    Run("server up");
    EXPECT_TRUE(Pulled(true));
    // Only the run's first won level drops what is held.
    EventManager::Send(SimpleEvent::LevelCompleted);
    Run("server down");
    EXPECT_TRUE(Pulled(true));
}

TEST_F(LeaderboardTest, RanksAreComparedWithTheStoredSnapshot) {
    // The result is not needed; this pull is there to leave a snapshot for the later comparison.
    Pulled(true);
    // The best score was 45 in the test above, so level 46 puts the player first. The skip lets
    // the held board grow old, or the next pull would return it unchanged.
    Run("server level 46\nskip 700");
    const auto after = Pulled(true);
    ASSERT_TRUE(after);
    int old = 0;
    EXPECT_FALSE(Service<LeaderboardManager>()->GetOldPosition(after->PlayerScore->Tag, true, old));
    const std::string fourth = after->Players.at(3).Tag;
    // The player now leads, so everyone listed stood a place higher in the snapshot.
    ASSERT_TRUE(Service<LeaderboardManager>()->GetOldPosition(fourth, true, old));
    // Index 3 is the fourth place now and was the third before, so old positions count from 1.
    EXPECT_EQ(old, 3);
}

} // namespace
