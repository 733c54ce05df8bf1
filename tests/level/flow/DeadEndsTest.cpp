/*
 * Plays whole levels into spots where a turn, a roll or an offer of moves could hang, and checks
 * that the flow still gets out. Script commands given to Run bring a level to the critical moment,
 * then Break, Destroy or a sent event disturbs it. The outcome is read by polling the game state
 * with a time limit, so a flow that hangs gives a failed check. The steps of a test depend on each
 * other's timing and can't be reordered freely.
 */
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/inject/Container.h"
#include "level/flow/GameManager.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/collectables/ExtraMovesComponent.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/flow/goals/HatchlingComponent.h"
#include "level/hud/LevelUI.h"
#include "level/objects/pigs/PigComponent.h"
#include "support/LevelTest.h"

namespace {

// Levels and timings in which the flow could wait for ever.
class DeadEndsTest : public LevelTest {
protected:
    // Succeeds as soon as the state is seen, also when it holds already, and gives false when the
    // time runs out.
    bool Reaches(GameState state, double seconds = 30) {
        return RunUntil([&] { return Game().GameState() == state; }, seconds);
    }
    // Returns while the bird is still under way, so what a test does next falls within that turn.
    void Miss() { Run("aim -30 1\nlet-go\nwait-until GameManager.gameState BirdAttack"); }
};

TEST_F(DeadEndsTest, ACheckpointWithoutGoalsEndsItsLastTurn) {
    // The driver's own shots wait for a goal.
    Run("map-at 7\nopen-level empty-stop\nseconds 3\ndrag 600 430 300 460\nwait OutOfMovesPopup");
    EXPECT_EQ(Game().GameState(), GameState::GameOver);
}

TEST_F(DeadEndsTest, ACartWithoutGroundStillReachesItsMark) {
    Open("washed-out");
    // Held from before the roll, so that the cart is measured against the checkpoint it was
    // driving to.
    const Ref<Checkpoint> next = Game().NextCheckpoint();
    Break(At<PigComponent>(16, 3));
    // The roll has to be seen first, since PlayerTurn can hold before it too and would end the
    // second wait at once.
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
        // One free frame runs between pauses of two frames. The state is read again before each
        // pause, so the helper returns in the wanted state without pausing on it.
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
    // The first pass finds PlayerTurn already there and runs no frame for it; its pig starts the
    // roll. The second pass waits for the next checkpoint's turn, and its pig wins.
    for (const GameState next : {GameState::RollToNextCheckpoint, GameState::Win}) {
        ASSERT_TRUE(stutterUntil(GameState::PlayerTurn));
        Break(At<PigComponent>(16, 0.5));
        ASSERT_TRUE(stutterUntil(next));
    }
}

TEST_F(DeadEndsTest, TheLastTurnWaitsForMeltingIceButNotForIceInTheDark) {
    Run("map-at 7");
    Open("two-lamps");
    Miss();
    RunSeconds(4);
    Break(At(15, 5.5));
    ASSERT_TRUE(Reaches(GameState::GameOver));
    // One Light goal is still open, so the turn ended in spite of it and not because the goals
    // were met.
    EXPECT_EQ(Game().CurrentCheckpoint()->GetGoalCount(GoalType::Light), 1);
}

TEST_F(DeadEndsTest, IceThatGoesDarkAfterAnExtraMoveLetsTheNextLastTurnEnd) {
    Run("map-at 7");
    Open("out-of-reach");
    Miss();
    // Sent by hand to fix the order: the hit begins before the extra move is collected and ends
    // after it. The second miss must then still end in GameOver.
    EventManager::Send(Event_IceHatchlingHit(true));
    Game().CollectExtraMove();
    EventManager::Send(Event_IceHatchlingHit(false));
    Run("wait-turn");
    Miss();
    EXPECT_TRUE(Reaches(GameState::GameOver));
}

TEST_F(DeadEndsTest, AnExtraMoveThatBreaksJustBeforeTheRollIsCollectedFirst) {
    Open("late-move");
    Break(At<PigComponent>(24, 5.5));
    Run("wait FlyingGoals/FlyingGoal\nwait-gone FlyingGoals/FlyingGoal\nframes 6");
    // The goal has landed but the roll hasn't begun. Without this check a roll that came early
    // would leave the test proving nothing.
    ASSERT_EQ(Game().GameState(), GameState::PlayerTurn);
    Break(At<ExtraMovesComponent>(21, 5.5));
    ASSERT_TRUE(Reaches(GameState::RollToNextCheckpoint));
    // No bird was shot, so the level's own move is still there and the block's makes two.
    EXPECT_EQ(Game().MovesLeft(), 2);
}

// A move whose block is taken away in mid-flight holds the level's interface no longer.
TEST_F(DeadEndsTest, AnExtraMoveTakenAwayInFlightHoldsNothing) {
    Open("late-move");
    const Ref<ExtraMovesComponent> block = At<ExtraMovesComponent>(21, 5.5);
    const Ref<LevelUI> ui = Container::Current().Resolve<LevelUI>();
    Break(block.Get());
    // The flight must be seen to start, or the last check would also pass if nothing had ever
    // flown.
    ASSERT_TRUE(RunUntil([&ui] { return ui->IsElementAnimating(); }, 5));
    Destroy(block->GetSceneObject());
    RunFrames(2);
    EXPECT_FALSE(ui->IsElementAnimating());
}

// Its flight takes longer than what is left of the last turn.
TEST_F(DeadEndsTest, AMoveEarnedLateInTheLastTurnStillComesBeforeTheOffer) {
    Run("map-at 7");
    Open("stranded-move");
    Miss();
    // The offer of fast-forward comes a second into the last bird's six.
    Run("wait-tappable FastForwardButton\nseconds 4.5");
    // About 5.5 of the six seconds are gone, which leaves half a second for a flight that needs
    // more.
    ASSERT_EQ(Game().GameState(), GameState::BirdAttack);
    Break(At<ExtraMovesComponent>(13, 5.5));
    Picture("stranded-move");
    // Waits for whatever state comes next, so an offer that came first would be caught below
    // instead of passed over.
    ASSERT_TRUE(RunUntil([this] { return Game().GameState() != GameState::BirdAttack; }));
    EXPECT_EQ(Game().GameState(), GameState::PlayerTurn);
    EXPECT_EQ(Game().MovesLeft(), 1);
}

TEST_F(DeadEndsTest, ACheckpointClearedBehindTheOfferRollsOnOnceMovesAreBought) {
    Run("map-at 7");
    Open("late-move");
    Miss();
    Run("wait-tappable Buy");
    // The block's move has to arrive before the pig breaks, so that the checkpoint is cleared with
    // a move in hand while the offer is still open.
    Break(At<ExtraMovesComponent>(21, 5.5));
    ASSERT_TRUE(RunUntil([this] { return Game().MovesLeft() == 1; }));
    Break(At<PigComponent>(24, 5.5));
    Run("seconds 5\ntap Buy");
    EXPECT_TRUE(Reaches(GameState::RollToNextCheckpoint));
}

TEST_F(DeadEndsTest, TheLossOptimizerLeavesACheckpointItsOnlyGoal) {
    Open("boxed-hatchling");
    const Ref<MysteryBoxComponent> box = At<MysteryBoxComponent>(16, 0.5);
    box->LossOptimizerAddendSet({0.25f, 0});
    FirstHit();
    Break(box);
    RunSeconds(3);
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(All<HatchlingComponent>().size(), 1);
    Hurt(All<HatchlingComponent>().front(), 1000);
    EXPECT_TRUE(Reaches(GameState::Win));
}

} // namespace
