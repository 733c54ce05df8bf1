/*
 * Follows the flow of a level from the drive-in over turns and rolls to a win or a loss, with
 * pauses, bought moves and late goals in between. Tests set up a moment by script, change the
 * level directly, and then watch the game state, the cart, the camera and the popups. Several
 * sample these on every poll, because a wrong value in the middle of a roll would be gone by its
 * end. Two tests also check what reaches the server or the bus.
 */
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/async/Subscription.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/collectables/ExtraMovesComponent.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/flow/goals/HatchlingComponent.h"
#include "level/model/CoreLevel.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "support/LevelTest.h"

#include <optional>

namespace {

class LevelFlowTest : public LevelTest {
protected:
    // A time-out is an answer too: where a win must not come, the full 30 seconds pass before
    // false is returned.
    bool Reaches(GameState state, double seconds = 30) {
        return RunUntil([&] { return Game().GameState() == state; }, seconds);
    }
    // Looks the cart up on every call, so no reference is carried from one level into the next.
    static Vector2 CartPlace() { return Service<Cart>()->GetTransform()->Position2D(); }
    static float CameraX() { return Service<CameraController>()->CurrentCamera()->GetTransform()->Position().x; }

    // Returns right after the shot, without waiting for the turn to end. Each caller waits for the
    // button or popup it needs.
    void MissWithTheLastBird() {
        Run("map-at 7");
        Open("out-of-reach");
        Run("aim -30 1\nlet-go");
    }
    // Breaks the same pig that still wins while the offer is open. Here the level is already lost,
    // so the failure popup must stay and the offer must not return.
    void ExpectThatThePigsFallDoesNotWin() {
        Break(At<PigComponent>(23, 5));
        EXPECT_FALSE(Reaches(GameState::Win));
        Run("expect-shown LevelFailPopup\nexpect-gone OutOfMovesPopup");
    }
};

TEST_F(LevelFlowTest, TheCameraPansBackWhileTheCartDrivesInAndNothingFalls) {
    // Started through the buttons and caught as soon as the decoration is there, so that the pan
    // can be measured from near its beginning.
    Run("use-level three-stops\ntap PlayButton\ntap StartButton\nwait-until CoreLevel.decorationSpawned true");
    RunFrames(3);
    const float cameraStart = CameraX();
    const float cartStart = CartPlace().x;
    const Ref<LevelObject> hovering = At(24, 5);
    const Vector2 place = hovering->Position();
    RunSeconds(1);
    Picture("pan");

    ASSERT_TRUE(Reaches(GameState::CheckpointStarted));
    // The two move against each other: the camera comes back by more than 50 towards smaller x
    // while the cart advances by more than 5.
    EXPECT_GT(cameraStart - CameraX(), 50);
    EXPECT_GT(CartPlace().x, cartStart + 5);
    // Compared exactly, since even a small drop would mean that the objects woke before the
    // checkpoint started. Two seconds later it has fallen by more than 3.
    EXPECT_EQ(hovering->Position(), place);
    RunSeconds(2);
    EXPECT_LT(hovering->Position().y, place.y - 3);
}

TEST_F(LevelFlowTest, TheCartClimbsToItsMarkBeforeTheNextCheckpointWakes) {
    Open("three-stops");
    // Both are taken before the pig breaks: the checkpoint to come, and an object of the present
    // one that must last until the roll is over.
    const Ref<Checkpoint> next = Game().NextCheckpoint();
    const Ref<LevelObject> old = At(24, 0.5);
    const float startHeight = CartPlace().y;
    Break(At<PigComponent>(16, 0.5));
    ASSERT_TRUE(Reaches(GameState::RollToNextCheckpoint));
    const Ref<LevelObject> hovering = next->LevelObjects().back();
    const Vector2 place = hovering->Position();

    // Where it last stopped by itself, before the level could put it on its mark.
    std::optional<Vector2> cameToRest;
    Lifetime listening;
    Service<Cart>()->MovingSubject.Subscribe(listening, [&](bool moving) {
        // Setting off again discards the earlier stop. A further report of standing still keeps
        // the first place, so being put on the mark afterwards can't hide where the cart had
        // stopped.
        if (moving) {
            cameToRest.reset();
        } else if (!cameToRest) {
            cameToRest = CartPlace();
        }
    });
    float steepest = 0;
    // Runs its checks on each poll during the roll and ends with the first state after it.
    ASSERT_TRUE(RunUntil([&] {
        if (Game().GameState() != GameState::RollToNextCheckpoint) return true;
        EXPECT_EQ(hovering->Position(), place);
        EXPECT_TRUE(old->GetSceneObject()->IsActiveInHierarchy());
        const float tilt = Service<Cart>()->GetTransform()->Rotation();
        // Takes one picture, at the first crossing of 12. With 11.5 as the steepest so far and a
        // tilt of 12.3 it fires, then 12.3 is stored and the condition stays false.
        if (steepest < 12 && tilt >= 12) Picture("climb");
        steepest = std::max(steepest, tilt);
        return false;
    }));
    EXPECT_GT(steepest, 12);
    ASSERT_TRUE(cameToRest);
    // The cart got within 1 of its mark by driving, and wasn't merely placed there at the end.
    EXPECT_LT(Math::Distance(*cameToRest, Vector2(Cart::GetCartPositionWP(*next))), 1);
    EXPECT_NEAR(CartPlace().x, Cart::GetCartPositionWP(*next).x, 1);
    // The next mark lies 2 higher, so the cart has to climb and not just cover the distance.
    EXPECT_NEAR(CartPlace().y, startHeight + 2, 0.3);
    RunSeconds(2);
    EXPECT_TRUE(Service<Cart>()->IsLeftWheelOnTheGround() && Service<Cart>()->IsRightWheelOnTheGround());
    // The old object may be destroyed or just switched off. The reference is tested first because
    // a destroyed one can't be asked for its scene object.
    EXPECT_FALSE(old && old->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_LT(hovering->Position().y, place.y - 2);
}

// Off the ground the cart goes on the way that it last felt the ground go, even where its feeler has since lost it,
// and over no ground at all it tips over.
TEST_F(LevelFlowTest, TheCartKeepsTheWayItLastFeltAndTipsWhereThereIsNoGround) {
    Open("three-stops");
    const Ref<Cart> cart = Service<Cart>();
    const Ref<PhysicsBody> body = cart->GetComponent<PhysicsBody>();
    // The target is far enough away that the cart is still under way in all the steps below.
    cart->MoveTo(cart->GetTransform()->Position() + Vector3(30, 0, 0));
    // The cart must have driven on the ground before the feeler is moved, or there would be no
    // last felt direction to keep.
    ASSERT_TRUE(RunUntil([&] { return body->Velocity().x > 0.5f && cart->IsLeftWheelOnTheGround(); }));

    // Its wheels still on the ground, but its feeler too high to find it: it stands.
    const Ref<Transform> feeler = cart->GetTransform()->Find("Feeler");
    const Vector3 feelerPlace = feeler->LocalPosition();
    feeler->SetLocalPosition(feelerPlace + Vector3(0, 30, 0));
    RunFrames(2);
    EXPECT_EQ(body->Velocity(), Vector2(0));

    // Lifted clear of the ground, it goes on forward as it last felt it, and down.
    body->SetPosition(body->Position() + Vector2(0, 3));
    // A single frame, so that the velocity is read while the cart is still in the air.
    RunFrames(1);
    ASSERT_TRUE(cart->IsMoving());
    EXPECT_GT(body->Velocity().x, 0.1f);
    EXPECT_LT(body->Velocity().y, 0);

    // With the ground gone, nothing is felt anywhere and it turns up on end.
    feeler->SetLocalPosition(feelerPlace);
    for (const Ref<Collider>& collider : All<Collider>()) {
        if (collider->GetSceneObject()->Layer() == "Ground") collider->SetEnabled(false);
    }
    const float before = body->Rotation();
    RunFrames(10);
    // The turn has a direction: more than 3 the positive way within ten frames. Tipping the other
    // way would fail.
    EXPECT_GT(Math::DeltaAngle(before, body->Rotation()), 3);
}

TEST_F(LevelFlowTest, TheLastTurnCanBeHurriedAndBoughtMovesLoadTheSling) {
    MissWithTheLastBird();
    Run("wait-tappable FastForwardButton\ntap FastForwardButton\nframes 2");
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 4);
    // About five of the last turn's six seconds are left when the button appears. At four times
    // the speed they take some 1.25, well inside the limit of 3, which normal speed would overrun.
    ASSERT_TRUE(Reaches(GameState::GameOver, 3));
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 1);
    Run("tap Buy\nwait-until GameManager.gameState PlayerTurn\nwait-turn");
    // The last bird left none, so these five are the bought ones. The sling must also hold a bird,
    // or they couldn't be played.
    EXPECT_EQ(Game().MovesLeft(), 5);
    EXPECT_TRUE(Game().Sling()->CurrentBird());
}

TEST_F(LevelFlowTest, TheLastGoalWinsWhileMovesAreOnOffer) {
    MissWithTheLastBird();
    Run("wait-tappable Buy");
    Break(At<PigComponent>(23, 5));
    // The win closes the offer, and the map shows 8, one past the level 7 at which the test began.
    Run("wait LevelCompletePopup\nexpect-gone OutOfMovesPopup\nto-map\nexpect-text PlayButton 8");
    Run("expect-text LivesArea/Heart 5");
}

TEST_F(LevelFlowTest, TheLastGoalComesTooLateAfterGivingUp) {
    MissWithTheLastBird();
    Run("wait-tappable Buy\ntap Close\nwait LevelFailPopup");
    ExpectThatThePigsFallDoesNotWin();
}

TEST_F(LevelFlowTest, TheLastGoalComesTooLateAfterQuitting) {
    MissWithTheLastBird();
    Run("back\nseconds 0.5\ntap Quit\ntap ExitLevelPopup/Panel/Quit\nwait LevelFailPopup");
    ExpectThatThePigsFallDoesNotWin();
}

TEST_F(LevelFlowTest, ABoxedHatchlingCountsAtOnceAndIsSafeUntilReleased) {
    Open("boxed-hatchling");
    // The goal is counted while the hatchling is still in its box. The count is 1 again after the
    // release, so coming out doesn't add it a second time.
    Run("expect-text Goals 1");
    const Ref<MysteryBoxComponent> box = At<MysteryBoxComponent>(16, 0.5);
    FirstHit();
    Break(box);
    // By now the hatchling exists but the box is still opening. The same damage of 1000 that wins
    // further down must not kill it here.
    RunFrames(2);
    const Ref<HatchlingComponent> hatchling = At<HatchlingComponent>(16, 0.5);
    Hurt(hatchling, 1000);
    EXPECT_FALSE(hatchling->GetComponent<DamageComponent>()->IsDead());
    RunFrames(10);
    Picture("box-opening");

    Run("wait-until MysteryBoxComponent.animEventTriggered true\nseconds 1");
    // The broken box has dropped out of the way and not been destroyed, so its place can still be
    // read.
    EXPECT_LT(PlaceOf(box).y, -5);
    Run("expect-text Goals 1");
    Hurt(hatchling, 1000);
    EXPECT_TRUE(Reaches(GameState::Win));
}

TEST_F(LevelFlowTest, AMoveEarnedByTheLastBirdComesBeforeTheOffer) {
    Run("map-at 7");
    Open("extra-move");
    const Ref<ExtraMovesComponent> block = At<ExtraMovesComponent>(14, 0.5);
    ShootAt(PlaceOf(block));
    // The block grows towards a scale of 3 in the middle of the view. The limit is slightly lower
    // so that no frame has to hit 3 exactly. At this point the move isn't credited yet.
    ASSERT_TRUE(RunUntil([&] { return block->GetTransform()->LocalScale().x > 2.98f; }));
    EXPECT_NEAR(block->GetTransform()->Position().x, CameraX(), 0.5);
    EXPECT_EQ(Game().MovesLeft(), 0);
    Picture("extra-move");
    ASSERT_TRUE(RunUntil([&] { return Game().GameState() != GameState::BirdAttack; }));
    EXPECT_EQ(Game().GameState(), GameState::PlayerTurn);
    EXPECT_EQ(Game().MovesLeft(), 1);
}

TEST_F(LevelFlowTest, PausesAndBackKeysCompleteNothingTwice) {
    Run("map-at 7");
    Open("two-stops");
    ShootAt({16, 0.5});
    ASSERT_TRUE(Reaches(GameState::RollToNextCheckpoint));
    // The first back key pauses in the middle of the roll and the second resumes it, after which
    // the next turn must still come.
    Run("seconds 0.3\nback\nexpect GameManager.gameState Paused\nseconds 1\nback\nwait-turn");
    ShootAt({16, 0.5});
    ASSERT_TRUE(Reaches(GameState::Win));
    // During the win a back key must not pause. Neither press may bring up a second completion
    // popup.
    Run("expect-gone LevelCompletePopup\nback\nexpect GameManager.gameState Win\nback");
    Run("wait LevelCompletePopup\nexpect-shown LevelCompletePopup 1\nto-map\nrestart\nto-map\nseconds 60");

    // One level was completed from 7. A completion counted twice, before or after the restart,
    // would give 9.
    EXPECT_EQ(ServerCount("Progress", "SagaLevel"), 8);
    // Each of the two checkpoints reports once with a count of 1, and the level reports once with
    // their sum of 2.
    Run("server events checkpoint_summary\nexpect-output checkpoint_summary 2\nexpect-output \"cobb_count\":\"1\" 2");
    Run("server events level_summary\nexpect-output level_summary 1\nexpect-output \"cobb_count\":\"2\"");
}

TEST_F(LevelFlowTest, APauseBetweenAnyTwoFramesLosesNoStep) {
    const auto stutterUntil = [this](const std::function<bool()>& isDone) {
        // Pauses come before every single free frame, so a step that needs two frames in a row
        // without a pause would never finish. The limit is 1200 free frames.
        for (int frame = 0; frame < 1200 && !isDone(); ++frame) {
            Game().PauseGame();
            RunFrames(2);
            Game().ResumeGame();
            RunFrames();
        }
        return isDone();
    };
    Run("use-level two-stops\ntap PlayButton\ntap StartButton\nwait-until CoreLevel.decorationSpawned true");
    for (const int index : {0, 1}) {
        ASSERT_TRUE(stutterUntil([&] {
            // The index matters on the second pass: right after the break the first checkpoint may
            // still be in PlayerTurn, and the state alone would end the wait too early.
            return Game().GameState() == GameState::PlayerTurn && Game().CurrentCheckpoint()->Index() == index;
        }));
        Break(At<PigComponent>(16, 0.5));
    }
    EXPECT_TRUE(stutterUntil([this] { return Game().GameState() == GameState::Win; }));
}

TEST_F(LevelFlowTest, TheLastMoveRollsOnFromNoGoalsAndACartThatFallsIsPutOnItsMark) {
    Run("map-at 7\nopen-level no-goals\nwait-gone LevelStartPopup\ndrag 600 300 300 330");
    ASSERT_TRUE(Reaches(GameState::RollToNextCheckpoint));
    // Done only once the roll has begun, so the cart sets off on ground and loses it on the way.
    for (const Ref<Collider>& collider : All<Collider>()) {
        if (collider->GetSceneObject()->Layer() == "Ground") collider->SetEnabled(false);
    }
    ASSERT_TRUE(Reaches(GameState::GameOver));
    // The current checkpoint is now the one rolled to. Without ground the cart can't have driven
    // there, so it was put on its mark.
    EXPECT_NEAR(CartPlace().x, Cart::GetCartPositionWP(*Game().CurrentCheckpoint()).x, 1);
}

// A record that names a goal type twice keeps the first, and a bird whose type has no template is never dealt.
TEST_F(LevelFlowTest, AStageKeepsAGoalNamedTwiceOnceAndDealsOnlyBirdsThatHaveATemplate) {
    Open("one-move");
    const Ref<Checkpoint> stage = Game().CurrentCheckpoint();
    CheckpointData record = stage->Data();
    record.goals = {{GoalType::DestroyToCollect, -1}, {GoalType::DestroyToCollect, 0}};
    // The type without a template has 1000 against 1, so if it stayed in the draw, fifty deals
    // would almost surely hit it.
    record.birds = {{BirdType::Flick, 1}, {BirdType::None, 1000}};
    stage->SetData(record);
    stage->OnLevelDataLoaded(*Container::Current().Resolve<CoreLevel>());

    stage->RefreshData();
    const std::vector<CheckpointData::GoalData>& goals = stage->Data().goals;
    EXPECT_EQ(std::ranges::count(goals, GoalType::DestroyToCollect, &CheckpointData::GoalData::type), 1);
    EXPECT_EQ(std::ranges::find(goals, GoalType::DestroyToCollect, &CheckpointData::GoalData::type)->amount, -1);
    EXPECT_EQ(stage->Data().birds.size(), 1u);
    for (int deal = 0; deal < 50; ++deal) {
        const BirdTemplateConfig* bird = stage->GetRandomBird(BlockColor::Grey);
        ASSERT_TRUE(bird && bird->birdTemplate);
    }
    ASSERT_TRUE(stage->GetBird(BlockColor::Grey) && stage->GetBird(BlockColor::Grey)->birdTemplate);
    EXPECT_EQ(stage->GetBirdWithType(BirdType::None), nullptr);
}

// The level fuzzer builds each level in the scene of the one before, where the flow was in a turn. The new level begins
// from no state, as its flow does, and plays up to its own first turn.
TEST_F(LevelFlowTest, ALevelBuiltInTheSceneOfOneInPlayBeginsFromNoState) {
    Open("late-move");
    ASSERT_EQ(Game().GameState(), GameState::PlayerTurn);
    // Recorded from here on, so the states of the first level's own start are left out and the
    // first entry belongs to the new level.
    std::vector<GameState> published;
    SubscriptionBag listening;
    EventManager::Connect<Event_GameStateChanged>(
        listening, [&published](const Event_GameStateChanged& change) { published.push_back(change.newState); });

    const Ref<CoreLevel> level = Scenes::FindComponent<CoreLevel>();
    level->UnloadCurrentLevel();
    bool built = false;
    // Only completion, the last of the three callbacks, sets the flag. The loaded event is sent by
    // hand after that, when the level is fully built.
    level->LoadLevelAsync(level->CurrentLevelName(), LevelType::Saga)
        .Subscribe(
            listening, [] {}, [](const auto&) {}, [&built] { built = true; });
    ASSERT_TRUE(RunUntil([&built] { return built; }));
    EventManager::Send(Event_OnLevelLoaded(level, LevelType::Saga));
    // Must hold before front() is read, which needs at least one entry.
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.front(), GameState::None);
    EXPECT_TRUE(Reaches(GameState::PlayerTurn));
}

} // namespace
