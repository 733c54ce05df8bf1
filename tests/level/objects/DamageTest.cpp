/*
 * Checks how objects get hurt, die, explode and are cleared away. The tests open a level, release
 * or move bodies and let the physics run, or deal damage directly, and then compare the hitpoints
 * lost. The first hit divides the play in two: before it falls do no harm, and resting objects out
 * of view are left alone, so a test has to call for it before it drops anything that should be
 * hurt. Kills are counted through the event that is sent for each killed object, with a
 * subscription that lasts as long as its local lifetime.
 */
#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/model/components/RendererComponent.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/ExplosionComponent.h"
#include "level/objects/materials/JellyBounce.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "support/LevelTest.h"

namespace {

class DamageTest : public LevelTest {
protected:
    // Damage is counted from the maximum, so 0 means unhurt.
    static float Lost(const DamageComponent& damage) { return damage.MaxHitpoints() - damage.Hitpoints(); }
    // Releases a body that the level holds in place, so that it starts to fall.
    static void Drop(const Component& part) { part.GetComponent<PhysicsComponent>()->SetImmovable(false, true); }
};

TEST_F(DamageTest, FallsOnlyHurtAfterTheFirstHitAndMoreFromHigherUp) {
    Open("falls");
    const auto low = At<DamageComponent>(11, 2.5f), high = At<DamageComponent>(13, 7.5f);
    const auto early = At<DamageComponent>(17, 1.5f);
    early->GetTransform()->SetPosition2D(InWorld({15, 6}));
    RunSeconds(3);
    // The block must really have come down from 6, or the zero losses below would say nothing
    // about falls.
    ASSERT_LT(PlaceOf(early).y, 0.6f);
    for (const auto& damage : All<DamageComponent>()) {
        EXPECT_EQ(Lost(*damage), 0) << damage->Name();
    }

    FirstHit();
    Drop(*low);
    Drop(*high);
    RunSeconds(3);
    EXPECT_GT(Lost(*low), 0);
    EXPECT_GT(Lost(*high), Lost(*low));
    // This one was never dropped, so the first hit by itself costs nothing.
    EXPECT_EQ(Lost(*At<DamageComponent>(23, 0.5f)), 0);
}

TEST_F(DamageTest, ABlockCracksThenDiesOnceAndWakesWhatItBore) {
    Open("falls");
    const auto block = At<DamageComponent>(17, 0.5f);
    const auto above = At<PhysicsBody>(17, 1.5f);
    // A sleeping body is not simulated, so the upper block would stay in the air if the death of
    // the lower one did not wake it. Waiting for sleep makes that the case under check.
    ASSERT_TRUE(RunUntil([&] { return above->IsSleeping(); }));
    int kills = 0;
    // Starts as true, so the check at the end also fails if the listener is never called.
    bool destroyedWhileTold = true;
    const Lifetime listening;
    // One who hears of the death and asks for it again must not start it over.
    EventManager::AsObservable<Event_LevelObjectKilled>().Subscribe(
        listening, [&](const Event_LevelObjectKilled& killed) {
            ++kills;
            const auto destroy = killed.LevelObject->GetComponent<DestroyComponent>();
            destroy->DestroyObject();
            // While the listeners are being told, the object does not yet count as destroyed.
            destroyedWhileTold = destroy->IsDestroyed();
        });
    const auto sprite = [&] { return block->GetComponent<RendererComponent>()->SpriteRenderer()->GetSprite()->Name(); };

    // The crack appears between 39 and 41 percent of damage. Negative damage must not heal and a
    // NaN must not spoil the hitpoints, or the small hurt after them would no longer cross that
    // limit.
    Hurt(block, block->MaxHitpoints() * 0.39f);
    Hurt(block, -5);
    Hurt(block, std::nanf(""));
    EXPECT_EQ(sprite(), "block-square-wood");
    Hurt(block, block->MaxHitpoints() * 0.02f);
    EXPECT_EQ(sprite(), "block-square-wood-cracked");
    RunSeconds(1);
    Picture("cracked");

    Hurt(block, Math::Infinity);
    // The block is broken again right after the fatal hurt, and still only one kill may be
    // reported.
    Break(block);
    RunSeconds(0.2);
    Picture("debris");
    EXPECT_TRUE(std::ranges::any_of(All<ParticleSystem>(), [](const auto& system) {
        return system->ParticleCount() > 5 && system->sprites.at(0)->Name() == "debris-wood-1";
    }));
    RunSeconds(1);
    EXPECT_FALSE(block);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(destroyedWhileTold);
    // The upper block has come down by one unit, from 1.5 to 0.5, onto the place of the lower one.
    EXPECT_NEAR(PlaceOf(above).y, 0.5f, 0.05f);
}

TEST_F(DamageTest, TheFasterOfTwoDealsTheDamageButNoneToJelly) {
    Open("falls");
    FirstHit();
    // Each round uses a falling block of its own and gives the same resting block another
    // material.
    for (const BlockMaterial material : {BlockMaterial::Jelly, BlockMaterial::Metal}) {
        const auto falling = At<DamageComponent>(material == BlockMaterial::Jelly ? 11 : 13, 5);
        const auto resting = At<DamageComponent>(17, 1.5f);
        resting->GetComponent<MaterialComponent>()->SetMaterial(material);
        falling->GetTransform()->SetPosition2D(InWorld({17, 5}));
        Drop(*falling);
        ASSERT_TRUE(RunUntil([&] { return Lost(*falling) > 0; }));
        // The loss of the falling block was scaled by its own multiplier, so dividing by it gives
        // the damage before scaling. A loss of 10 at a multiplier of 0.5, for example, means 20
        // were dealt.
        const float dealt =
            Lost(*falling) / falling->GetComponent<MaterialComponent>()->GetDamageMultiplierToSelfWhenInstigator(false);
        EXPECT_NEAR(Lost(*resting), material == BlockMaterial::Jelly ? 0 : dealt, 0.01f);
        // The faller is removed before the next round, so that it does not lie on the resting
        // block.
        Break(falling);
        RunSeconds(2);
    }
}

TEST_F(DamageTest, NeighbouringExplosivesGoOffOnceFreeAHingeAndSpareWhatGroundHides) {
    Open("explosives");
    const auto plank = At<PhysicsComponent>(14.5f, 3);
    const auto sheltered = At<DamageComponent>(19.2f, 0.5f);
    ASSERT_TRUE(plank->IsHinged());
    int blasts = 0;
    const Lifetime listening;
    EventManager::AsObservable<Event_LevelObjectKilled>().Subscribe(
        listening, [&](const Event_LevelObjectKilled& killed) {
            // Only the deaths of explosives count, so the hurt one and its neighbour give 2 if
            // each goes off once.
            blasts += killed.LevelObject->HasLevelComponent<ExplosionComponent>() ? 1 : 0;
        });

    Hurt(At(16, 0.5f), 100);
    // The hinge is freed within the call itself, before another frame has run.
    EXPECT_FALSE(plank->IsHinged());
    RunSeconds(0.15);
    Picture("blast");
    RunSeconds(3);
    EXPECT_EQ(blasts, 2);
    EXPECT_LT(PlaceOf(plank).y, 1.1f);
    EXPECT_EQ(Lost(*sheltered), 0);
    // What the ground hides is neither hurt nor pushed.
    EXPECT_NEAR(PlaceOf(sheltered).x, 19.2f, 0.01f);
}

TEST_F(DamageTest, ABlastHurtsAndPushesTheNearMoreThanTheFar) {
    Open("blast-range");
    // The blast is at x = 16, so near is 1.4 units to its left and far is 2.6 to its right, and
    // the two are pushed in opposite directions.
    const auto near = At<DamageComponent>(14.6f, 0.5f), far = At<DamageComponent>(18.6f, 0.5f);
    Hurt(At(16, 0.5f), 100);
    ASSERT_TRUE(RunUntil([&] { return Lost(*near) > 0; }, 1));
    // A few more frames let the push turn into movement that can be measured.
    RunFrames(3);
    EXPECT_GT(Lost(*far), 0);
    EXPECT_GT(Lost(*near), Lost(*far));
    EXPECT_GT(PlaceOf(far).x, 18.6f);
    EXPECT_GT(14.6f - PlaceOf(near).x, PlaceOf(far).x - 18.6f);
}

TEST_F(DamageTest, WhatLeavesTheScreenIsRemovedAndTheTurnEnds) {
    Open("falls");
    const auto block = At<PhysicsBody>(17, 1.5f);
    // The speed throws the block up and to the right, out of the screen.
    block->SetVelocity({18, 14});
    EXPECT_TRUE(RunUntil([&] { return !block; }, 3));

    const Ref<Bird> bird = Game().Sling()->CurrentBird();
    ShootAt({28, 10});
    // The turn has to end even though the bird is removed on its way.
    EXPECT_TRUE(FinishTurn());
    EXPECT_FALSE(bird);
}

TEST_F(DamageTest, WhatFallsOnTheGroundBehindTheCartIsRemovedAndWhatFallsBeforeItStays) {
    Open("falls");
    const auto behind = At(17, 1.5f), before = At(17, 0.5f);
    // Both are dropped from the same height and differ only in their side of the cart.
    behind->SetPosition(InWorld({3, 4}));
    before->SetPosition(InWorld({8, 4}));
    EXPECT_TRUE(RunUntil([&] { return !behind; }, 3));
    RunSeconds(1);
    Picture("behind-the-cart");
    ASSERT_TRUE(before);
    EXPECT_LT(PlaceOf(before).y, 1);
}

TEST_F(DamageTest, ABlockAtRestOutOfViewIsClearedAwayOnlyAfterTheFirstHit) {
    Open("falls");
    const auto block = At(11, 2.5f);
    block->SetPosition(InWorld({32, 2.5f}));
    RunSeconds(3);
    ASSERT_TRUE(block);

    FirstHit();
    RunSeconds(1.5);
    EXPECT_TRUE(block);
    // Coming back into view must start the wait afresh. The block is out for 1.5 seconds, back for
    // one, and out for 1.5 again: added up, that would be 3 seconds and too long, yet it is still
    // there. It goes only after 2.5 seconds without a break.
    block->SetPosition(InWorld({11, 2.5f}));
    RunSeconds(1);
    block->SetPosition(InWorld({32, 2.5f}));
    RunSeconds(1.5);
    EXPECT_TRUE(block);
    RunSeconds(1);
    EXPECT_FALSE(block);
}

// Jelly bounces less the longer it has lain since it last landed, once it rests after the first hit: the jelly that was
// there from the start, and a block that became jelly after the hit, until its material is gone.
TEST_F(DamageTest, JellyAtRestAfterTheFirstHitBouncesLessTheLongerItLies) {
    Open("falls");
    const auto jelly = At<MaterialComponent>(22, 0.5f);
    const auto turned = At<MaterialComponent>(17, 0.5f);
    ASSERT_EQ(jelly->BlockMaterial(), BlockMaterial::Jelly);
    ASSERT_NE(turned->BlockMaterial(), BlockMaterial::Jelly);
    const auto& database = *Container::Current().Resolve<GameDatabase>();
    const auto bounceOf = [](const MaterialComponent* block) {
        return block->GetComponent<PhysicsBody>()->GetMaterial().bounciness;
    };
    // Works out the bounce that the rule gives at this moment, to compare with what the body
    // really has.
    const auto settled = [&](const MaterialComponent* block) {
        return JellyBounce::Bounciness(database, *block->GetComponent<CollisionComponent>());
    };
    RunSeconds(1);
    FirstHit();
    const float fresh = database.Assets().JellyBlockMaterial.bounciness;
    // The second spent resting before the hit has not lowered the bounce.
    EXPECT_EQ(bounceOf(jelly), fresh);
    turned->SetMaterial(BlockMaterial::Jelly);
    RunSeconds(2);
    for (const MaterialComponent* block : {jelly.Get(), turned.Get()}) {
        ASSERT_TRUE(JellyBounce::IsResting(database, *block->GetComponent<PhysicsBody>())) << block->Name();
        // The value must have left its starting point, or the comparison with the rule could pass
        // with nothing changed.
        EXPECT_NE(bounceOf(block), fresh) << block->Name();
        EXPECT_FLOAT_EQ(bounceOf(block), settled(block)) << block->Name();
    }

    // A material that is destroyed is not called again, neither in the frame in which it goes nor after it is freed.
    const auto body = jelly->GetComponent<PhysicsBody>();
    PhysicsMaterial unsettled = body->GetMaterial();
    // Half the settled value is one that the material would overwrite if it were still called, so
    // finding it unchanged after 30 frames shows that it is not.
    unsettled.bounciness = settled(jelly) / 2;
    body->SetMaterial(unsettled);
    DestroyNow(jelly.Get());
    RunFrames(30);
    EXPECT_EQ(body->GetMaterial().bounciness, unsettled.bounciness);
}

TEST_F(DamageTest, ABlockThatEndsUpInTheGroundIsPushedOut) {
    Open("falls");
    const auto block = At(17, 1.5f);
    block->SetPosition(InWorld({15, -2}));
    // Four frames have to be enough to lift the block from two units deep to above the ground.
    RunFrames(4);
    EXPECT_GT(PlaceOf(block).y, 0);
}

} // namespace
