/*
 * Plays levels in which objects hold one another: ropes and chains, locks with keys, joints,
 * hinged planks, rails and hooks. The tests open a level, find the parts by their starting place,
 * then break, shoot, push or move something and let the game run before they look again. The
 * running times matter, because several checks fall in the middle of a flight or a fall. A
 * reference to an object turns false once the object is gone, and that is how removal is observed.
 * The spline is also checked alone, without a level.
 */
#include "core/util/rules/BlockKinds.h"
#include "engine/base/Math.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/RopeInteractionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/locks/KeyComponent.h"
#include "level/objects/locks/Lock.h"
#include "level/objects/locks/LockComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/objects/rails/Escorts.h"
#include "level/objects/rails/MoveAlongRail.h"
#include "level/objects/rails/RailHook.h"
#include "level/objects/rails/Spline.h"
#include "support/LevelTest.h"

namespace {

using ConnectionsTest = LevelTest;

TEST_F(ConnectionsTest, ABlockHangsSteadilyUntilItsRopeIsCut) {
    Open("ropes");
    const auto rope = At<Chain>(13, 7);
    const auto weight = At<BlockComponent>(13, 5);
    // Checking once a second for half a minute catches a slow drift or a growing swing that one
    // look at the end could miss.
    for (int second = 0; second < 30; ++second) {
        RunSeconds(1);
        ASSERT_LT(Math::Distance(PlaceOf(weight), {13, 5}), 0.1f);
    }

    // A link is kept because it outlives the rope's own destruction: it first drops below the
    // ground and is removed only later.
    const Ref<LevelObject> upper = rope->Links().front();
    ShootAt({13, 7.3f});
    ASSERT_TRUE(RunUntil([&] { return rope->Destroyed(); }, 5));
    RunSeconds(0.5);
    Picture("rope-cut");
    EXPECT_TRUE(RunUntil([&] { return PlaceOf(upper).y < -1; }, 3));
    EXPECT_NEAR(PlaceOf(weight).y, 2.75f, 0.1f);
    EXPECT_TRUE(RunUntil([&] { return !upper; }));
}

TEST_F(ConnectionsTest, TheGroundBreaksARopeButOnlyALostAnchorBreaksAChain) {
    Open("ropes");
    const auto rope = At<Chain>(18.5f, 2), chain = At<Chain>(23.5f, 2);
    // This rope already counts as destroyed when the level opens, before anything has been
    // touched.
    EXPECT_TRUE(At<Chain>(5, 9)->Destroyed());
    EXPECT_TRUE(All<LockComponent>().empty());
    for (const auto& holder : {rope, chain}) {
        for (const auto& anchor : holder->Anchors()) {
            // Freeing the anchors of both holders lets each fall to the ground in the same way, so
            // only their kind can make the difference.
            anchor->GetComponent<PhysicsComponent>()->SetImmovable(false, true);
        }
    }
    RunSeconds(3);
    EXPECT_TRUE(rope->Destroyed());
    EXPECT_FALSE(chain->Destroyed());
    // The fourth link lies on the ground, so the chain did touch it and still held.
    EXPECT_LT(PlaceOf(chain->Links()[3]).y, 0.2f);

    // Losing one of its anchors is enough to break the chain.
    Break(chain->Anchors()[1]);
    RunFrames(3);
    EXPECT_TRUE(chain->Destroyed());
}

TEST_F(ConnectionsTest, ASawCutsARopeButNotAChain) {
    Open("ropes");
    const auto saw = At<RopeInteractionComponent>(9, 9);
    // The saw is carried to the rope and then to the chain, and each must have given way or held
    // within 0.2 seconds.
    for (const auto& [place, isCut] : {std::pair(Vector2(18.5f, 2), true), std::pair(Vector2(23.5f, 2), false)}) {
        saw->GetTransform()->SetPosition2D(InWorld(place));
        RunSeconds(0.2);
        EXPECT_EQ(At<Chain>(place.x, place.y)->Destroyed(), isCut);
    }
}

TEST_F(ConnectionsTest, ALockGuardsItsAnchorsUntilTheLastKeyArrives) {
    Open("lock");
    const auto chain = At<Chain>(21, 6);
    const auto lock = chain->GetComponent<Lock>();
    const auto weight = At<MaterialComponent>(21, 4);
    const auto cloud = At<CloudBlockComponent>(21, 9);
    // While the lock is closed, the weight cannot be hurt and the cloud is on the Block layer.
    EXPECT_TRUE(weight->GetComponent<DamageComponent>()->Indestructible());
    EXPECT_EQ(cloud->GetSceneObject()->Layer(), "Block");

    Break(At<KeyComponent>(13, 0));
    RunSeconds(1.1);
    Picture("key-flight");
    // After 1.1 seconds the key is still flying. It counts when it arrives, not when its holder
    // breaks.
    EXPECT_EQ(lock->CollectedAmount(), 0);
    RunSeconds(2);
    EXPECT_EQ(lock->CollectedAmount(), 1);
    EXPECT_FALSE(chain->Destroyed());

    Break(At<KeyComponent>(16, 0));
    // The second key is the last one needed, and its arrival breaks the chain.
    ASSERT_TRUE(RunUntil([&] { return chain->Destroyed(); }, 4));
    EXPECT_EQ(weight->BlockMaterial(), BlockMaterial::Wood);
    // With the lock open, the cloud has changed its layer.
    EXPECT_EQ(cloud->GetSceneObject()->Layer(), "OnlyBlockCollision");
    RunSeconds(0.3);
    Picture("unlocked");
    // The lock component goes first. The flying padlock is an object of its own, still shown a
    // second later and gone after another.
    ASSERT_TRUE(RunUntil([&] { return All<LockComponent>().empty(); }, 3));
    RunSeconds(1);
    Picture("lock-flight");
    Run("expect-shown FlyingPadlock");
    RunSeconds(1);
    Run("expect-gone FlyingPadlock");
}

TEST_F(ConnectionsTest, KeysStillCountWhenThePadlockIsGone) {
    Open("lock");
    Break(At<KeyComponent>(13, 0));
    RunSeconds(0.8);
    // The first key is still in the air here, as a key has not arrived even after 1.1 seconds, and
    // the second has not yet set off. The count is kept by the Lock on the chain, so it does not
    // go with the padlock's object.
    Destroy(At<LockComponent>(21, 6)->GetSceneObject());
    Break(At<KeyComponent>(16, 0));
    EXPECT_TRUE(RunUntil([&] { return At<Chain>(21, 6)->Destroyed(); }, 2));
    RunFrames();
    Run("expect-gone FlyingKey");
}

TEST_F(ConnectionsTest, AJointMakesTwoBlocksOneUntilItIsShot) {
    Open("joints");
    const auto left = At<PhysicsBody>(14, 4), right = At<PhysicsBody>(15, 4);
    const auto joint = At<JointComponent>(14.5f, 4);
    // What lies under the pair is broken first, so that nothing but the joint keeps them together.
    Break(At(14.6f, 3));
    // Only the left block is pushed. A loose joint would show as a changed distance or as a
    // difference in rotation.
    left->AddImpulse({0, 4});
    RunSeconds(0.6);
    Picture("strapped");
    EXPECT_NEAR(Math::Distance(left->Position(), right->Position()), 1, 0.01f);
    EXPECT_NEAR(Math::DeltaAngle(left->Rotation(), right->Rotation()), 0, 0.5f);
    RunSeconds(3);

    ShootAt(PlaceOf(joint));
    EXPECT_TRUE(RunUntil([&] { return !joint; }, 5));
    RunFrames();
    // The shot may have destroyed the left block as well, so it is asked for its joint only if it
    // still exists.
    EXPECT_FALSE(left && left->GetComponent<FixedJoint>());
}

TEST_F(ConnectionsTest, APlankSpinsAboutItsMiddleScrew) {
    Open("joints");
    const auto plank = At<PhysicsBody>(21, 6);
    // The push lands 1.8 units right of the middle, so it turns the plank; the screw has to keep
    // the middle in place.
    plank->AddImpulse({0, -2}, InWorld({22.8f, 6}));
    RunSeconds(0.7);
    Picture("spinning");
    EXPECT_GT(std::abs(Math::DeltaAngle(0, plank->Rotation())), 30);
    EXPECT_LT(Math::Distance(PlaceOf(plank), {21, 6}), 0.02f);
}

// Its drag grows while it spins, and stops growing once it is set free and falls, still turning.
TEST_F(ConnectionsTest, ASpinningPlankIsCalmedOnlyWhileItsScrewHoldsIt) {
    Open("joints");
    const auto plank = At<PhysicsComponent>(21, 6);
    const Ref<PhysicsBody> body = plank->Body();
    const float still = body->Drag();
    body->AddImpulse({0, -2}, InWorld({22.8f, 6}));
    RunSeconds(0.3);
    EXPECT_GT(body->Drag(), still + 0.2f);

    plank->SetImmovable(false, true);
    ASSERT_FALSE(plank->IsHinged());
    // The drag is read only after a frame has run, so that the release has taken effect.
    RunFrames();
    const float freed = body->Drag();
    RunSeconds(0.3);
    // The plank must still be turning, or the unchanged drag would prove nothing.
    ASSERT_GT(std::abs(body->AngularVelocity()), 10);
    EXPECT_EQ(body->Drag(), freed);
}

TEST_F(ConnectionsTest, APlatformKeepsToItsRailAndMovesOnePointEachTurn) {
    Open("rails");
    const auto mover = At<MoveAlongRail>(14, 3);
    const auto spline = mover->GetComponentInParent<Spline>();
    // Measures how far the platform is from the nearest point of its rail.
    const auto offRail = [&] {
        const Vector2 position = mover->GetTransform()->Position2D();
        return Math::Distance(position, spline->GetClosestPointOnSpline(position));
    };
    RunSeconds(3);
    // Time alone does not move the platform; it needs a turn.
    EXPECT_EQ(mover->GoalPoint(), 0);
    ShootAt({14, 3});
    float farthest = 0;
    // The condition always yields false, so this runs for the full 2.5 seconds and keeps the
    // largest distance seen on the way.
    RunUntil([&] { return farthest = std::max(farthest, offRail()), false; }, 2.5);
    EXPECT_LT(farthest, 0.05f);

    ASSERT_TRUE(RunUntil([&] { return mover->GoalPoint() == 1; }, 30));
    RunSeconds(3);
    Picture("rail-moved");
    EXPECT_LT(Math::Distance(PlaceOf(mover), {17, 5}), 0.1f);
    // Pausing and resuming must not count as a new turn, so the goal stays at 1.
    Game().PauseGame();
    RunSeconds(1);
    Game().ResumeGame();
    RunSeconds(1);
    EXPECT_EQ(mover->GoalPoint(), 1);

    std::vector<int> points;
    for (int turn = 0; turn < 6; ++turn) {
        mover->MoveToNextPoint();
        points.push_back(mover->GoalPoint());
        RunSeconds(3);
        EXPECT_LT(Math::Distance(mover->GetTransform()->Position2D(), spline->GetWorldSpacePointAtIndex(points.back())),
                  0.1f);
    }
    // From point 1 the platform goes on to 2 and 3, turns back at the end through 2 and 1 to 0,
    // and then sets out again to 1.
    EXPECT_EQ(points, (std::vector{2, 3, 2, 1, 0, 1}));

    // The area is brought close to the platform's next stretch of rail, so one more move completes
    // the escort.
    At<EscortToArea>(26, 5)->GetTransform()->SetPosition2D(InWorld({20, 5}));
    mover->MoveToNextPoint();
    RunSeconds(3);
    Run("expect EscortToArea.completed true");
    EXPECT_NEAR(PlaceOf(mover).x, 19, 0.2f);
    EXPECT_NEAR(PlaceOf(At<RailHook>(20, 9)).x, 19.5f, 0.3f);
    EXPECT_TRUE(At<RailHook>(20, 9)->HasReachedEnd());
    const auto idle = At<MoveAlongRail>(10, 8);
    EXPECT_EQ(PlaceOf(idle), Vector2(10, 8));
    // Two moves are asked for with no frame between them, and the goal must still end at 0.
    idle->MoveToNextPoint();
    idle->MoveToNextPoint();
    EXPECT_EQ(idle->GoalPoint(), 0);
}

// Until its checkpoint is played, the bodies there are out of the physics, and a hook would pass through them.
TEST_F(ConnectionsTest, AHookWaitsForItsCheckpointThenSweepsWhatIsInItsWayToTheGate) {
    Open("hook");
    RunSeconds(3);
    Run("next-checkpoint");
    RunSeconds(2);
    const auto hook = At<RailHook>(13, 8.5f);
    // The hook has moved less than a unit or so from 13, because the block at 14.3 holds it back.
    EXPECT_LT(Math::Distance(PlaceOf(hook), {13.8f, 8.5f}), 0.3f);
    EXPECT_FALSE(hook->HasReachedEnd());

    const auto pig = At<PigComponent>(19.5f, 8.5f);
    FirstHit();
    Break(At<BlockComponent>(14.3f, 8.5f));
    ASSERT_TRUE(RunUntil([&] { return hook->HasReachedEnd(); }, 10));
    Picture("hook-at-gate");
    EXPECT_NEAR(PlaceOf(hook).x, 24.4f, 0.3f);
    // The pig is either gone or pushed off its place at 8.5; its position is read only if it still
    // exists.
    EXPECT_TRUE(!pig || PlaceOf(pig).y < 5);
}

TEST(Spline, PassesThroughItsPointsAndWrapsOnlyWhenItLoops) {
    const std::vector<Vector2> points{{0, 0}, {2, 1}, {4, 0}};
    // Segment i runs from point i + 1 to point i + 2, so segment -1 leads from the first point to
    // the second. The end of segment 1 would be point 3 of a list that ends at 2: an open spline
    // stays at the last point, a looping one wraps to the first. Likewise, the start of segment -2
    // wraps to the last. An empty list gives the zero vector.
    EXPECT_EQ(Spline::Evaluate(-1, points, false, 0), points[0]);
    EXPECT_EQ(Spline::Evaluate(-1, points, false, 1), points[1]);
    EXPECT_EQ(Spline::Evaluate(1, points, false, 1), points[2]);
    EXPECT_EQ(Spline::Evaluate(1, points, true, 1), points[0]);
    EXPECT_EQ(Spline::Evaluate(-2, points, true, 0), points[2]);
    EXPECT_EQ(Spline::Evaluate(0, {}, true, 0.5f), Vector2(0));
}

} // namespace
