#include "level/flow/GameManager.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/objects/pigs/PigComponent.h"
#include "support/LevelTest.h"

namespace {

// Levels and timings in which the flow could wait for ever.
using DeadEndsTest = LevelTest;

TEST_F(DeadEndsTest, ACheckpointWithoutGoalsEndsItsLastTurn) {
    // The driver's own shots wait for a goal.
    Run("map-at 7\nopen-level empty-stop\nseconds 3\ndrag 600 430 300 460\nwait OutOfMovesPopup");
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
}

TEST_F(DeadEndsTest, ACartWithoutGroundStillReachesItsMark) {
    Open("washed-out");
    const Ref<Checkpoint> next = Game().NextCheckpoint();
    Break(At<PigComponent>(16, 3));
    ASSERT_TRUE(RunUntil([&] { return Game().GameState() == GameState::RollToNextCheckpoint; }));
    ASSERT_TRUE(RunUntil([&] { return Game().GameState() == GameState::PlayerTurn; }));
    RunSeconds(2);
    Picture("washed-out");
    EXPECT_NEAR(Service<Cart>()->GetTransform()->Position().x, Cart::GetCartPositionWP(*next).x, 1);
    EXPECT_TRUE(Service<Cart>()->IsLeftWheelOnTheGround());
}

TEST_F(DeadEndsTest, NoFrameIsTheWrongOneForAPause) {
    Run("use-level two-stops\ntap PlayButton\ntap StartButton\nwait-until GameManager.gameState None");
    const auto stutterUntil = [this](GameState state) {
        for (int frame = 0; frame < 1500 && Game().GameState() != state; ++frame) {
            RunFrames();
            if (Game().GameState() == state) break;
            Game().PauseGame();
            RunFrames(2);
            Game().ResumeGame();
        }
        return Game().GameState() == state;
    };
    ASSERT_TRUE(stutterUntil(GameState::PlayerTurn));
    for (const GameState next : {GameState::RollToNextCheckpoint, GameState::Win}) {
        ASSERT_TRUE(stutterUntil(GameState::PlayerTurn));
        Break(At<PigComponent>(16, 0.5));
        ASSERT_TRUE(stutterUntil(next));
    }
}

} // namespace
