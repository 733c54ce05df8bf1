/*
 * Plays short scenes in the level "pigs" and checks how its creatures react to aiming, blows,
 * falling planks and landing. Each test opens the level, picks its objects by their starting
 * coordinates and keeps references to them, then lets game time pass before it checks states,
 * hitpoints or animations. A reference turns false once its object has been destroyed, which is
 * how a test tells a death from a survival.
 */
#include "core/util/rules/BlockKinds.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/scene/Destroy.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/HatchlingGoalComponent.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/HelmetPigComponent.h"
#include "level/objects/pigs/ParachuteComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/objects/pigs/PigConverterComponent.h"
#include "support/LevelTest.h"

namespace {

using PigsTest = LevelTest;
using PigState = PigComponent::PigState;

TEST_F(PigsTest, OnlyTheNearestUprightPigWorriesAndItCalmsDown) {
    Open("pigs");
    const auto near = At<PigComponent>(12, 0.5f), far = At<PigComponent>(14.5f, 0.5f);
    AimAt({12, 0.5f});
    RunSeconds(0.6);
    Picture("worried");
    EXPECT_EQ(near->CurrentState(), PigState::Worried);
    EXPECT_NE(far->CurrentState(), PigState::Worried);
    EXPECT_EQ(near->GetComponentInChildren<AnimationSkeletonController>()->MainTrackAnimationName(), "Worried");

    Game().Sling()->InputImplementation()->ResetBird();
    Run("release");
    EXPECT_TRUE(
        RunUntil([&] { return near->CurrentState() == PigState::Idle && far->CurrentState() == PigState::Idle; }, 2));

    // Its up direction now lies along the x axis, so the pig counts as toppled, and an aim that
    // worried it before must leave it idle.
    near->SetUpDirection({1, 0});
    AimAt({12, 0.5f});
    RunSeconds(0.5);
    EXPECT_EQ(near->CurrentState(), PigState::Idle);
    Hurt(far, 3);
    EXPECT_EQ(far->CurrentState(), PigState::Damaged);
}

TEST_F(PigsTest, OthersWatchTheAimWhileOneWorries) {
    Open("pigs");
    // The pigs are queried and counted again on each call, so the same lambda serves during the
    // aim and after it.
    const auto watchers = [this] {
        return std::ranges::count_if(All<PigComponent>(),
                                     [](const auto& pig) { return pig->CurrentState() == PigState::Concern; });
    };
    AimAt({14.5f, 0.5f});
    EXPECT_GT(watchers(), 0);
    Game().Sling()->InputImplementation()->ResetBird();
    RunSeconds(1);
    EXPECT_EQ(watchers(), 0);
}

TEST_F(PigsTest, AHelmetTakesOneHitHoweverHard) {
    Open("pigs");
    const auto pig = At<HelmetPigComponent>(18, 0.5f);
    Hurt(pig, 1000);
    Hurt(At(14.5f, 0.5f), 3);
    Break(At(12, 0.5f));
    RunSeconds(0.3);
    Picture("helmet");
    // This blow comes 0.3 seconds after the one that cost the helmet and must be survived too.
    // Only the third, a second later, kills.
    Hurt(pig, 1000);
    RunSeconds(1);
    ASSERT_TRUE(pig);
    EXPECT_EQ(pig->GetComponentInChildren<RigRenderer>()->Player().SkinName(), "Bare");
    Hurt(pig, 1000);
    RunFrames();
    EXPECT_FALSE(pig);
}

TEST_F(PigsTest, AJellyPigThatTurnsToGlassCanBeCrushed) {
    Open("pigs");
    FirstHit();
    const auto pig = At<PigConverterComponent>(20.5f, 0.5f);
    const auto dropPlank = [&](Ref<PhysicsComponent> plank) {
        // The pig's place is read at the moment of the drop, so the second plank still falls on it
        // if the first one pushed it aside.
        plank->GetTransform()->SetPosition2D(InWorld({PlaceOf(pig).x, 5}));
        plank->SetImmovable(false, true);
        RunSeconds(1.1);
        // The plank may have broken in its fall. If it has not, it is removed so that it does not
        // stay lying on the pig.
        if (plank) Break(plank);
        RunSeconds(2);
    };
    dropPlank(At<PhysicsComponent>(16, 8));
    ASSERT_TRUE(pig);
    EXPECT_EQ(pig->GetComponent<DamageComponent>()->Hitpoints(), 6);

    pig->ConvertToGlassPig();
    pig->ConvertToGlassDone();
    RunFrames(2);
    Picture("glass");
    EXPECT_EQ(pig->GetComponent<DamageComponent>()->Hitpoints(), 2);
    dropPlank(At<PhysicsComponent>(25.5f, 3));
    EXPECT_FALSE(pig);
}

TEST_F(PigsTest, AParachutePigLandsAndHatchlingsAreSavedByGroundAndSky) {
    Open("pigs");
    const auto pig = At<ParachuteComponent>(22, 5);
    ASSERT_FALSE(pig->HasLanded());
    FirstHit();
    ASSERT_TRUE(RunUntil([&] { return pig->HasLanded(); }));
    Hurt(pig, 1000);
    RunSeconds(0.5);
    EXPECT_EQ(pig->GetComponent<DamageComponent>()->Hitpoints(), 6);
    EXPECT_EQ(pig->GetComponentInChildren<AnimationSkeletonController>()->MainTrackAnimationName(), "Idle");

    Break(At<BlockComponent>(25.5f, 3));
    Break(At<BlockComponent>(16, 8));
    for (const GoalType goal : {GoalType::DropToBreak, GoalType::ReleaseUpwards}) {
        // Both blocks are already broken here, but the initial goals keep the starting count of 1
        // while the current count goes down to 0.
        EXPECT_EQ(Game().CurrentCheckpoint()->InitialGoals().GetOr(goal), 1);
        EXPECT_TRUE(RunUntil([&] { return Game().CurrentCheckpoint()->GetGoalCount(goal) == 0; }));
    }
    RunSeconds(2);
    EXPECT_TRUE(All<HatchlingGoalComponent>().empty());
}

} // namespace
