/*
 * Plays the "pickings" level to check what is collected and how its goals count and explain
 * themselves. Effects need time to finish, so the tests run the level on between an action and its
 * count.
 */
#include "level/flow/GameManager.h"
#include "level/flow/collectables/CoinComponent.h"
#include "level/flow/collectables/TrapComponent.h"
#include "level/flow/goals/RevealToCollect.h"
#include "level/objects/pigs/PigComponent.h"
#include "support/LevelTest.h"

#include "core/events/EventManager.h"

namespace {

using PickingsTest = LevelTest;

TEST_F(PickingsTest, ABirdTakesALooseCoinAndABrokenTrapGivesUpItsOwn) {
    Open("pickings");
    int coins = 0;
    EventManager::Connect(SimpleEvent::CoinCollected, &Game(), [&coins] { ++coins; });

    ShootAt({12, 6});
    ASSERT_TRUE(FinishTurn());
    EXPECT_EQ(coins, 1);

    Break(At<TrapComponent>(16, 0.5));
    RunSeconds(0.2);
    Picture("trap-broken");
    RunSeconds(1);
    // The counter runs on from the first shot: 1 for the loose coin and 1 from the trap make 2.
    EXPECT_EQ(coins, 2);
    EXPECT_TRUE(All<CoinComponent>().empty());
}

TEST_F(PickingsTest, AMaskCountsOnceWhenItsSmokeIsGone) {
    Open("pickings");
    RunSeconds(3);
    Run("expect-text Goals 2");

    ShootAt({21, 0.5});
    ASSERT_TRUE(RunUntil([this] { return All<RevealToCollect>().empty(); }));
    Picture("mask");
    RunSeconds(2);
    Run("expect-text Goals 1");
    // One of the two goals is still open, so the level must go on.
    EXPECT_NE(Game().GameState(), GameState::Win);
}

TEST_F(PickingsTest, AGoalExplainsItselfWhileTheLevelWaits) {
    Open("pickings");
    // The second pass also shows that the sign can be tapped again after its popup was closed.
    for (const char* dismiss : {"tap Ok", "back"}) {
        Run("tap Sign/DestroyToCollect\nwait-tappable Ok\nexpect GameManager.gameState Paused");
        Run(std::string(dismiss) + "\nwait-gone TutorialPopup\nwait-until GameManager.gameState PlayerTurn");
    }
}

} // namespace
