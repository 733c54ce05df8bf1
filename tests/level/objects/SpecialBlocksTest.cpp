/*
 * Checks blocks that do more than break: they stick, spread glue, convert their neighbours, share
 * a material, burst, float or carry others. A test picks objects by position and component, acts
 * on them, and then waits in short steps, so that many checks come in pairs: one before a delay
 * has run out and one after it. Positions are in level coordinates and have to go through InWorld
 * before they are given to a transform.
 */
#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedSet.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BigBlockComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/ExplosionComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/floating/FloatingComponent.h"
#include "level/objects/floating/FloatyBoxComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/materials/MaterialBoxComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/sticky/StickyComponent.h"
#include "support/LevelTest.h"

namespace {

using SpecialBlocksTest = LevelTest;

TEST_F(SpecialBlocksTest, WhatFallsOnAStickyBlockStaysUntilABlast) {
    Open("sticky");
    const auto sticky = At<PhysicsComponent>(13, 0.5f), other = At<PhysicsComponent>(13, 2.2f);
    // Once movable, the upper block drops from 2.2 onto the sticky one, and exactly one joint must
    // result.
    other->SetImmovable(false, true);
    RunSeconds(1.5);
    ASSERT_EQ(All<JointComponent>().size(), 1u);

    // The distance after landing is the measure for the weld: the kick lifts the pair well off the
    // ground, and the two may not shift against each other by more than 0.02.
    const float apart = Math::Distance(PlaceOf(sticky), PlaceOf(other));
    sticky->Body()->AddImpulse({-2, 35});
    RunSeconds(0.6);
    Picture("welded");
    EXPECT_GT(PlaceOf(sticky).y, 1.5f);
    EXPECT_NEAR(Math::Distance(PlaceOf(sticky), PlaceOf(other)), apart, 0.02f);
    RunSeconds(3);

    const auto explosive = At<ExplosionComponent>(16, 0.5f);
    // The kick also went sideways, so the explosive is placed 2.8 to the right of wherever the
    // block has come to rest, not at a fixed spot.
    explosive->GetTransform()->SetPosition2D(InWorld(PlaceOf(sticky) + Vector2(2.8f, 0)));
    Break(explosive);
    RunFrames(2);
    EXPECT_FALSE(sticky->GetComponent<StickyComponent>()->IsSticky());
    EXPECT_TRUE(All<JointComponent>().empty());
    EXPECT_TRUE(All<FixedJoint>().empty());
}

TEST_F(SpecialBlocksTest, ABoxOfGlueSpreadsAfterItsFuseWhateverHitsItMeanwhile) {
    Open("sticky");
    const auto box = At(21, 0.5f);
    const auto block = At<StickyComponent>(22.5f, 0.5f);
    Hurt(box, 100);
    // The second hit must neither set the box off early nor start the fuse again: the box still
    // stands at 0.4 seconds and is gone at 0.75.
    Hurt(box, 100);
    RunSeconds(0.4);
    EXPECT_TRUE(box && !block->IsSticky());
    RunSeconds(0.35);
    Picture("glue");
    EXPECT_TRUE(!box && block->IsSticky());
}

TEST_F(SpecialBlocksTest, BoxesChangeTheBlocksAroundThem) {
    Open("boxes");
    Break(At<MaterialBoxComponent>(11, 0));
    Break(At<FloatyBoxComponent>(17, 0));
    RunSeconds(0.25);
    Picture("converted");
    // The blocks at 12.2 and 9.8 are both 1.2 away from the box at 11. The first turns to glass,
    // while the indestructible one keeps its material.
    EXPECT_EQ(At<MaterialComponent>(12.2f, 0.5f)->BlockMaterial(), BlockMaterial::Glass);
    EXPECT_EQ(At<DamageComponent>(12.2f, 0.5f)->Hitpoints(), 8);
    EXPECT_EQ(At<MaterialComponent>(9.8f, 0.5f)->BlockMaterial(), BlockMaterial::Indestructible);
    EXPECT_TRUE(At<FloatingComponent>(18.2f, 0.5f)->IsFloating());
    EXPECT_FALSE(At<FloatingComponent>(12.2f, 0.5f)->IsFloating());
}

TEST_F(SpecialBlocksTest, BlocksMayFollowEachOtherAndHaveAMaterialWithoutNumbers) {
    // Neither the forced immobility nor the anger factors of the materials need be configured.
    Run("server config CoreGameParameterData.CoreLevelConfig.RandomImmobilityOverride null");
    Run("server config CoreGameParameterData.CoreLevelConfig.GrumbleMeterPointsMaterialMultiplier null");
    Open("followers");
    const auto first = At<MaterialComponent>(13, 0.5f), second = At<MaterialComponent>(15, 0.5f);
    // Each change is made on one block and read from the other, first from the first to the second
    // and then the other way round.
    first->SetMaterial(BlockMaterial::Glass);
    EXPECT_EQ(second->BlockMaterial(), BlockMaterial::Glass);
    second->SetMaterial(BlockMaterial::None);
    EXPECT_EQ(first->GetComponent<DamageComponent>()->Hitpoints(), 40);
    EXPECT_TRUE(At<PhysicsComponent>(19, 3)->IsImmovable());
    Break(first);
    RunSeconds(0.2);
    EXPECT_FALSE(first);
}

TEST_F(SpecialBlocksTest, ABigBlockBurstsIntoFourPiecesThatAreSafeForAMoment) {
    Open("boxes");
    const auto big = At<BigBlockComponent>(23, 1);
    const int goals = big->GoalAmount();
    ASSERT_TRUE(goals >= 1 && goals <= 3);
    std::vector<Ref<LevelObject>> pieces;
    const Lifetime listening;
    // Listening starts after the level has opened, so the level's own objects are not collected
    // and the list holds just what the burst spawns.
    EventManager::AsObservable<Event_LevelObjectSpawned>().Subscribe(
        listening, [&](const Event_LevelObjectSpawned& spawned) { pieces.push_back(spawned.LevelObject); });

    Break(big);
    RunSeconds(0.4);
    Picture("burst");
    ASSERT_EQ(pieces.size(), 4u);
    OrderedSet<BlockMaterial> materials;
    int pigs = 0;
    for (const auto& piece : pieces) {
        Hurt(piece, 100);
        EXPECT_FALSE(piece->GetComponent<DamageComponent>()->IsDead());
        // A piece without a material counts as a pig. With a goal amount of 2, two pieces must be
        // pigs and the other two blocks of one material. As the amount is at most 3, at least one
        // block is left to give that material.
        if (const auto material = piece->GetComponent<MaterialComponent>()) {
            materials.Add(material->BlockMaterial());
        } else {
            ++pigs;
        }
    }
    EXPECT_EQ(pigs, goals);
    EXPECT_EQ(materials.size(), 1u);
    // The protection is bracketed: a blow of 100 is survived 0.4 seconds after the burst and kills
    // at 0.55.
    RunSeconds(0.15);
    Hurt(pieces[0], 100);
    EXPECT_TRUE(pieces[0]->GetComponent<DamageComponent>()->IsDead());
}

TEST_F(SpecialBlocksTest, ASleepingFloaterFallsAtOnceAndABirdClearsACloud) {
    Open("clouds");
    const auto floater = At<FloatingComponent>(22, 7);
    // A sleeping body is left out of the simulation until something wakes it, so switching the
    // floating off has to wake it or it would stay in the air.
    ASSERT_TRUE(RunUntil([&] { return floater->GetComponent<PhysicsBody>()->IsSleeping(); }));
    EXPECT_NEAR(PlaceOf(floater).y, 7, 0.01f);
    floater->SetFloatingState(false);
    RunSeconds(0.3);
    EXPECT_LT(PlaceOf(floater).y, 6.7f);

    const auto cloud = At<CloudBlockComponent>(14, 4);
    const auto block = At(14, 4.75f);
    EXPECT_NEAR(PlaceOf(block).y, 4.75f, 0.03f);
    ShootAt({14, 3.4f});
    // The cloud is marked as destroyed while its object still exists; the reference itself turns
    // false only later, and by then the block it carried must have fallen.
    ASSERT_TRUE(RunUntil([&] { return cloud->GetComponent<DestroyComponent>()->IsDestroyed(); }, 5));
    RunSeconds(0.15);
    Picture("cloud-cleared");
    RunSeconds(1.5);
    EXPECT_FALSE(cloud);
    EXPECT_LT(PlaceOf(block).y, 1);
}

} // namespace
