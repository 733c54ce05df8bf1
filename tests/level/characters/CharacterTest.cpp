/*
 * Loads levels built around particular characters, sets them off and checks what they do to
 * blocks, pigs, joints and goals. The trigger is a shot, a direct break or a pair of bird-hit
 * events; after it a test waits for a state with RunUntil, or for a set time, before it looks.
 * References to components turn false once their object is gone, and several tests use that as
 * their signal. Goal counts are compared before and after, to show that a character which
 * vanishes, splits or summons others neither loses nor invents goals.
 */
#include <algorithm>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "level/birds/Bird.h"
#include "level/birds/sling/Sling.h"
#include "level/characters/balloons/BalloonSpawnerComponent.h"
#include "level/characters/bubblegum/BubbleGumComponent.h"
#include "level/characters/builders/BoxComponent.h"
#include "level/characters/builders/BuilderPigComponent.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/characters/firefly/FireflyMotherComponent.h"
#include "level/characters/frog/FrogComponent.h"
#include "level/characters/magician/MagicianPigComponent.h"
#include "level/characters/summoner/SummonerComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/collectables/TrapComponent.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObject.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/animation/FrogAnimationSkeletonController.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/damage/StagedDamageComponent.h"
#include "level/objects/destruction/ExplosionComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/locks/KeyComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/pigs/ParachuteComponent.h"
#include "level/objects/zones/KillZone.h"
#include "support/LevelTest.h"

namespace {

class CharacterTest : public LevelTest {
protected:
    int Goals(GoalType type = GoalType::DestroyToCollect) const { return Game().ActiveLevelGoals()->GetOr(type); }
    // Stands in for a bird's first impact by sending both events, BirdFirstHit before BirdHit, so
    // that frogs and summoners start without a shot.
    static void AnnounceBirdHit() {
        EventManager::Send(SimpleEvent::BirdFirstHit);
        EventManager::Send(SimpleEvent::BirdHit);
    }
    // Matches the state exactly, so a frog that has already moved past it does not count. Waits on
    // one frog must follow the order of its states.
    bool AwaitState(const Ref<FrogComponent>& frog, FrogState state) {
        return RunUntil([&] { return frog->CurrentState() == state; });
    }
};

TEST_F(CharacterTest, BuildersRaiseTowersThatCarryTheirGoals) {
    Open("builders");
    const int builders = Goals();
    const auto box = All<BoxComponent>().front();
    ShootAt({18.5f, 0.6f});
    ASSERT_TRUE(RunUntil([&box] { return box->CurrentState().Value() != BoxComponent::State::NotActivated; }));
    // Taken as soon as the box leaves NotActivated, so that the delay until the first pig can be
    // measured against 0.1 seconds.
    const double broken = Time::Now();
    ASSERT_TRUE(RunUntil([this] { return !All<BuilderPigComponent>().empty(); }));
    EXPECT_NEAR(Time::Now() - broken, 0.1, 0.011);
    EXPECT_EQ(std::ssize(All<BuilderPigComponent>()), builders);
    RunFrames(3);
    // They fan out, the first to the left and the last to the right.
    std::vector<float> sideways;
    for (const auto& pig : All<BuilderPigComponent>()) {
        sideways.push_back(pig->GetComponent<PhysicsBody>()->Velocity().x);
    }
    // Comparing the extremes shows the spread to both sides without relying on the order in which
    // All returns the pigs.
    EXPECT_LT(std::ranges::min(sideways), -1);
    EXPECT_GT(std::ranges::max(sideways), 1);
    RunSeconds(0.65);
    Picture("builders-thrown");
    RunSeconds(1.6);
    Picture("builders-at-work");

    // The game stays in BirdAttack while the builders work, so leaving that state means the towers
    // are finished.
    ASSERT_TRUE(RunUntil([this] { return Game().GameState() != GameState::BirdAttack; }));
    Picture("builders-done");
    EXPECT_TRUE(All<BuilderPigComponent>().empty());
    // The builders are gone but their goals are not: the count is as before, and there is one
    // object tagged BuilderPigChild for each builder.
    EXPECT_EQ(Goals(), builders);
    EXPECT_EQ(std::ssize(Scenes::FindAllWithTag("BuilderPigChild")), builders);
    EXPECT_GE(std::ssize(All<JointComponent>()), 2 * builders);
    // A joint may tie together only blocks of the same material, so both of its ends are looked up
    // and compared.
    for (const Ref<JointComponent>& joint : All<JointComponent>()) {
        EXPECT_EQ(Bird::MaterialOf(*joint->FirstPhysicsComponent()->GetLevelObject()),
                  Bird::MaterialOf(*joint->SecondPhysicsComponent()->GetLevelObject()));
    }
    // Playing on to a win shows that the goals moved onto the towers can still be reached.
    Run("autoplay");
    Run("expect-output won");
}

TEST_F(CharacterTest, ASapperPutsAnExplosiveUnderItsGoalAndJoinsItUp) {
    Open("sappers");
    ShootAt({18.5f, 0.6f});
    ASSERT_TRUE(RunUntil([this] { return !All<ExplosionComponent>().empty(); }));
    const Ref<LevelObject> explosive = All<ExplosionComponent>().front()->GetLevelObject();
    RunFrames(3);
    Picture("sappers");
    // Asks the joint whether the explosive is attached to it at all, so it does not matter which
    // of the two ends that is.
    const auto holdsIt = [&explosive](const Ref<JointComponent>& joint) {
        return joint->IsAttachedTo(explosive->GetLevelComponent<PhysicsComponent>().Get());
    };
    EXPECT_EQ(std::ranges::count_if(All<JointComponent>(), holdsIt), 2);
    EXPECT_TRUE(FinishTurn());
}

TEST_F(CharacterTest, AParcelPutsUpATiedBalloonThatIsSafeForASecond) {
    Open("balloons");
    const int balloons = Goals(GoalType::ReleaseUpwards);
    ShootAt({18.5f, 0.6f});
    ASSERT_TRUE(RunUntil([this] { return !All<BalloonSpawnerComponent>().empty(); }));
    const auto spawner = All<BalloonSpawnerComponent>().front();
    // The tie's links pop in one after the other, from the base up.
    const auto isShown = [](const Ref<LevelObject>& link) {
        return link->GetLevelComponent<RendererComponent>()->RootView()->GetTransform()->LocalScale().x > 0;
    };
    EXPECT_TRUE(RunUntil([&] {
        return std::ranges::any_of(All<Chain>(), [&](const Ref<Chain>& tie) {
            // Catches a moment when the first link shows and the last does not, which would not
            // occur if they all appeared together. More than two links are required so that there
            // is a sequence to see.
            return tie->Links().size() > 2 && isShown(tie->Links().front()) && !isShown(tie->Links().back());
        });
    }));
    Picture("balloons-tie");
    ASSERT_TRUE(RunUntil([&spawner] { return spawner->IsDone(); }));
    Picture("balloons-up");

    // Anchor 0 is the base and anchor 1 the upper end, so the difference in height shows that the
    // tie is stretched to nearly two units.
    const auto chain = At<Chain>(PlaceOf(spawner).x, 0.5f);
    const auto base = chain->Anchors().at(0)->GetComponent<DamageComponent>();
    EXPECT_GE(PlaceOf(chain->Anchors().at(1)).y - PlaceOf(base).y, 1.95f);
    // Brackets the second of protection, counted from IsDone: the flag is still set after 0.9
    // seconds and cleared after 1.2.
    RunSeconds(0.9);
    EXPECT_TRUE(base->NoDamageFlag());
    RunSeconds(0.3);
    EXPECT_FALSE(base->NoDamageFlag());
    EXPECT_EQ(Goals(GoalType::ReleaseUpwards), balloons);
    Run("autoplay");
    Run("expect-output won");
}

TEST_F(CharacterTest, BubbleGumMirrorsTheBirdsFlightAndFreesItsPig) {
    // A difference of three degrees in aim decides the case: 16 hits the gum squarely and 19 clips
    // it.
    for (const bool isGraze : {false, true}) {
        SCOPED_TRACE(isGraze ? "a graze, which sends it on" : "head on, which sends it back");
        Open("bubble-gum");
        const Ref<Bird> bird = Game().Sling()->CurrentBird();
        const auto gum = All<BubbleGumComponent>().front();
        const Ref<LevelObject> pig = gum->ItemInBubbleGum();
        FirstHit();
        Run(isGraze ? "aim 19 1" : "aim 16 1");
        Run("let-go");
        // The burst is told from within the bounce, before gravity has had a step to bend it.
        Vector2 incoming{0}, outward{0}, outgoing{0};
        Lifetime listening;
        // The handler writes to locals of this pass through references, so the connection must end
        // before they are read and before anything else is killed.
        EventManager::Connect<Event_LevelObjectKilled>(listening, [&] {
            // The direction from the pig to the bird serves as the normal of the gum's surface at
            // the point of contact.
            outward = Math::Normalized(bird->Position() - pig->Position());
            outgoing = bird->rb->Velocity();
        });
        for (int frame = 0; gum && frame < 300; ++frame) {
            const Vector2 from = bird->Position();
            RunFrames();
            // A frame in which the bird has not moved would leave a zero vector, which has no
            // direction. Skipping it keeps the last real step before the bounce.
            if (bird->Position() != from) incoming = bird->Position() - from;
        }
        // A later kill, such as one caused by the Break below, could otherwise overwrite outgoing,
        // which is still needed.
        listening.End();
        ASSERT_FALSE(gum);
        // Mirrors the path about the normal. A step of (3, -4) against a normal of (0, 1) has a
        // dot product of -4 and becomes (3, 4). Its length is that of one step, not a speed, so
        // just the angle is compared.
        const Vector2 mirrored = incoming - outward * (2 * Math::Dot(incoming, outward));
        EXPECT_NEAR(Math::DeltaAngle(Math::AngleOf(outgoing), Math::AngleOf(mirrored)), 0, 1.5f);
        // The burst sends the bird off with a fixed momentum of 100 however fast it came in, so a
        // bird of mass 2 would leave at speed 50.
        EXPECT_NEAR(Math::Length(outgoing) * bird->rb->Mass(), 100, 0.01f);
        EXPECT_EQ(outgoing.x > 0, isGraze);

        const Vector2 bouncedAt = bird->Position();
        RunFrames(6);
        Picture("gum-burst");
        // Six frames last 0.1 seconds, so the bird should be about a tenth of its outgoing
        // velocity from the bounce, with a little room for gravity.
        EXPECT_LT(Math::Distance(bird->Position(), bouncedAt + outgoing * 0.1f), 0.2f) << "it left its old path";

        Break(At<MaterialComponent>(20, 1.5f));
        // The pig may die in the fall, so the reference is tested before its place is read.
        EXPECT_TRUE(RunUntil([&] { return !pig || PlaceOf(pig).y < 1; }));
    }
}

TEST_F(CharacterTest, ADuplicatorCopiesBlocksAndPigsButNoKeys) {
    Open("duplicator");
    const auto pig = All<StagedDamageComponent>().front();
    const int wholeStage = pig->CurrentStage();
    // Damage equal to the hitpoints of the current stage costs the pig that stage and not its
    // life, as the check on wholeStage - 1 shows.
    Hurt(pig, pig->Hitpoints());
    const auto glass = All<BlockComponent>().front()->GetComponent<DamageComponent>();
    // Half the hitpoints leave the glass damaged within its stage, which is the part that a copy
    // should not take over.
    Hurt(glass, glass->Hitpoints() / 2);
    FirstHit();
    Break(All<DuplicatorComponent>().front());
    RunFrames(12);
    Picture("duplicator-twins");
    // A stage of damage is copied, but not what has been lost within one.
    for (const auto& block : All<BlockComponent>()) {
        const auto damage = block->GetComponent<DamageComponent>();
        // Compares two truths: the struck glass must be below its maximum and its twin exactly at
        // it. If the twin were damaged too, this would fail for the twin.
        EXPECT_EQ(damage->Hitpoints() == damage->MaxHitpoints(), damage != glass);
    }
    RunSeconds(2);
    Picture("duplicator-settled");

    ASSERT_EQ(All<BlockComponent>().size(), 2u);
    EXPECT_EQ(Bird::MaterialOf(*All<BlockComponent>().back()->GetLevelObject()), BlockMaterial::Glass);
    ASSERT_EQ(All<StagedDamageComponent>().size(), 2u);
    for (const auto& each : All<StagedDamageComponent>())
        EXPECT_EQ(each->CurrentStage(), wholeStage - 1);
    // The key still counts one after the split, while the blocks and the pigs have doubled.
    EXPECT_EQ(All<KeyComponent>().size(), 1u);
    EXPECT_EQ(Goals(), 2);
}

TEST_F(CharacterTest, TheTwinsOfCharactersBringWhatTheyHold) {
    Open("twins");
    const auto frog = All<FrogComponent>().front();
    AnnounceBirdHit();
    // The frog has to be full before the duplicators break, or its twin would have nothing to
    // bring along.
    ASSERT_TRUE(AwaitState(frog, FrogState::Done));
    const int goals = Goals();
    Break(At<DuplicatorComponent>(14, 0.5f));
    Break(At<DuplicatorComponent>(24, 0.5f));
    RunSeconds(1);
    Picture("duplicator-characters");

    EXPECT_EQ(All<BubbleGumComponent>().size(), 2u);
    EXPECT_EQ(All<MagicianPigComponent>().size(), 2u);
    const auto frogs = All<FrogComponent>();
    ASSERT_EQ(frogs.size(), 2u);
    ASSERT_TRUE(frogs[0]->TrappedTarget() && frogs[1]->TrappedTarget());
    // The twin must hold a target of its own. If both frogs pointed at the same object, freeing it
    // from one would affect the other.
    EXPECT_NE(frogs[0]->TrappedTarget(), frogs[1]->TrappedTarget());
    EXPECT_EQ(Goals(), 2 * goals);
}

TEST_F(CharacterTest, MagiciansReappearOneByOneBehindAShield) {
    Open("magicians");
    const auto pigs = All<MagicianPigComponent>();
    const auto isIn = [&pigs](int index, TeleportState state) { return pigs[index]->State().Value() == state; };
    ShootAt({15, 1.2f});
    ASSERT_TRUE(RunUntil([&] { return isIn(0, TeleportState::Started) && isIn(1, TeleportState::Started); }));
    RunFrames(14);
    Picture("magicians-vanish");
    ASSERT_TRUE(RunUntil([&] { return isIn(0, TeleportState::Teleporting) || isIn(1, TeleportState::Teleporting); }));
    RunSeconds(0.8);
    Picture("magicians-shield");
    // Comparing the two answers for inequality means that exactly one pig is teleporting, so they
    // do not come back together.
    EXPECT_NE(isIn(0, TeleportState::Teleporting), isIn(1, TeleportState::Teleporting));
    // Damage that would finish a pig later in this test must do nothing now, since both are still
    // expected to reach Completed.
    Hurt(pigs[0], 100);
    Hurt(pigs[1], 100);
    // Each can be hurt again from the moment its shield is told to finish.
    ASSERT_TRUE(RunUntil([&] { return isIn(0, TeleportState::Invincible) || isIn(1, TeleportState::Invincible); }));
    for (int index = 0; index < 2; ++index) {
        // In spite of its name, Invincible is the state in which a pig can be hurt again. The
        // other pig, still waiting its turn, has to be indestructible, so both outcomes are
        // checked in one pass.
        EXPECT_EQ(pigs[index]->GetComponent<StagedDamageComponent>()->Indestructible(),
                  !isIn(index, TeleportState::Invincible));
    }

    ASSERT_TRUE(RunUntil([&] { return isIn(0, TeleportState::Completed) && isIn(1, TeleportState::Completed); }));
    Picture("magicians-back");
    for (const auto& pig : pigs) {
        EXPECT_GT(PlaceOf(pig).x, 20);
        // The same damage that was shrugged off during the teleport now has to kill, which brings
        // the goals to zero.
        Hurt(pig, 100);
    }
    EXPECT_EQ(Goals(), 0);
}

TEST_F(CharacterTest, FrogsSwallowDifferentTargetsAndSpitThemOut) {
    Open("frogs");
    const auto frogs = All<FrogComponent>();
    AnnounceBirdHit();
    ASSERT_TRUE(AwaitState(frogs[0], FrogState::TongueIn));
    RunFrames(10);
    Picture("frogs-tongues");
    ASSERT_TRUE(AwaitState(frogs[0], FrogState::Done) && AwaitState(frogs[1], FrogState::Done));
    RunSeconds(2);
    Picture("frogs-full");
    // Fetched while the target is swallowed and its scene object inactive, so that the same
    // component can be watched once it is spat out.
    const auto target = frogs[0]->TrappedTarget()->GetLevelComponent<DamageComponent>();
    EXPECT_NE(frogs[0]->TrappedTarget(), frogs[1]->TrappedTarget());
    EXPECT_FALSE(target->GetSceneObject()->IsActive());

    Hurt(frogs[0], 100);
    RunSeconds(0.3);
    Picture("frogs-spit");
    EXPECT_TRUE(target->GetSceneObject()->IsActive());
    // The spat-out target is protected for about a second: the flag is still set 0.9 seconds after
    // the frog was hurt and cleared at 1.05.
    RunSeconds(0.6);
    EXPECT_TRUE(target->NoDamageFlag());
    RunSeconds(0.15);
    EXPECT_FALSE(target->NoDamageFlag() || target->Indestructible());
}

TEST_F(CharacterTest, AFrogThatDiesMidwayLeavesItsTargetAsItWas) {
    Open("frogs");
    const auto frogs = All<FrogComponent>();
    AnnounceBirdHit();
    ASSERT_TRUE(AwaitState(frogs[0], FrogState::TongueOut));
    const auto uncaught = frogs[0]->TrappedTarget()->GetLevelComponent<DamageComponent>();
    // Set by the test as a mark. The frog has chosen this target but not caught it, so its death
    // must not reset a flag that it never set.
    uncaught->SetIndestructible(true);
    Break(frogs[0]);
    EXPECT_TRUE(uncaught->Indestructible());

    // The first frog is dead, so the second provides the other half: in TongueIn the target is
    // already caught, and its layer and damage flag must be put back.
    ASSERT_TRUE(AwaitState(frogs[1], FrogState::TongueIn));
    const auto caught = frogs[1]->TrappedTarget()->GetLevelComponent<DamageComponent>();
    Break(frogs[1]);
    EXPECT_EQ(caught->GetSceneObject()->Layer(), "Block");
    EXPECT_FALSE(caught->NoDamageFlag());
}

TEST_F(CharacterTest, AFrogWhoseTargetDiesDrawsItsTongueBackEmpty) {
    Open("frogs");
    const auto frog = All<FrogComponent>().front();
    AnnounceBirdHit();
    ASSERT_TRUE(AwaitState(frog, FrogState::TongueOut));
    RunFrames(4);
    // The target dies while the tongue is still reaching for it, and the frog has to cope with a
    // reference that has gone empty.
    Break(frog->TrappedTarget());
    RunSeconds(0.15);
    EXPECT_EQ(frog->CurrentState(), FrogState::TongueOut) << "the tongue is still on its way back";
    RunSeconds(2);
    Picture("frog-empty");
    // A frog that comes back with nothing ends in NoTarget, not in Done.
    EXPECT_EQ(frog->CurrentState(), FrogState::NoTarget);
    EXPECT_FALSE(frog->TrappedTarget());
}

TEST_F(CharacterTest, AFreedFireflyFindsItsMotherWhoThenLeaves) {
    Open("fireflies");
    const auto baby = All<FireflyComponent>().front();
    const auto mother = All<FireflyMotherComponent>().front();
    const Vector2 caged = PlaceOf(baby);
    RunSeconds(1);
    // For a second the caged firefly may drift no more than 0.05, which shows that it is the trap
    // that holds it.
    EXPECT_LT(Math::Distance(PlaceOf(baby), caged), 0.05f);
    EXPECT_EQ(Goals(GoalType::Firefly), 1);

    Break(All<TrapComponent>().front());
    RunSeconds(1);
    Picture("firefly-flying");
    // The baby's object is removed when it reaches its mother, and its goal must be gone by that
    // same moment.
    ASSERT_TRUE(RunUntil([&baby] { return !baby; }));
    EXPECT_EQ(Goals(GoalType::Firefly), 0);
    RunSeconds(0.25);
    Picture("firefly-home");
    RunSeconds(2);
    EXPECT_GT(PlaceOf(mother).y, 12);
}

TEST_F(CharacterTest, AFireflyThatNeverHadAMotherStaysIdle) {
    Open("orphan");
    const auto baby = All<FireflyComponent>().front();
    Break(All<TrapComponent>().front());
    RunSeconds(2);
    Run("expect FireflyComponent.m_flyPhase Idle");
    EXPECT_NEAR(PlaceOf(baby).x, 17, 0.2f);
    // Takes the idle firefly away while the level is still running, so that its removal is also
    // exercised without a mother.
    Destroy(baby->GetSceneObject());
    RunFrames(2);
}

TEST_F(CharacterTest, AFireflyThatLosesItsMotherStaysIdle) {
    Open("fireflies");
    Break(All<TrapComponent>().front());
    // In the test where the mother survives, the baby is still on its way a second after release,
    // so here she disappears in mid-flight.
    RunSeconds(0.3);
    Destroy(All<FireflyMotherComponent>().front()->GetSceneObject());
    RunSeconds(1);
    Run("expect FireflyComponent.m_flyPhase Idle");
}

TEST_F(CharacterTest, ASummonerCountsItsPigsBeforeTheyCome) {
    Open("summoner");
    // One goal for the summoner and four for the pigs that it has yet to call.
    EXPECT_EQ(Goals(), 5);
    AnnounceBirdHit();
    RunSeconds(0.9);
    Picture("summoner-call");
    EXPECT_TRUE(All<ParachuteComponent>().empty());
    RunSeconds(0.2);
    // Nothing had come after 0.9 seconds, and all four pigs are there at 1.1.
    ASSERT_EQ(All<ParachuteComponent>().size(), 4u);
    for (const auto& pig : All<ParachuteComponent>()) {
        EXPECT_GE(PlaceOf(pig).x, PlaceOf(All<Cart>().front()).x + 10);
    }
    // Once the pigs carry their own goals, the summoner keeps just its own. If it still held all
    // five, the total below would be nine.
    EXPECT_EQ(All<SummonerComponent>().front()->GetComponent<LevelGoalComponent>()->GoalAmount(), 1);
    RunSeconds(4.5);
    Picture("summoner-pigs");
    EXPECT_EQ(Goals(), 5);
}

// The box and the frog look at the first five zones around them for the right-hand edge, and no further.
TEST_F(CharacterTest, TheSearchForTheRightHandEdgeLooksAtFiveZonesAtMost) {
    Open("one-move");
    // Adds the two zone templates in memory, alike except for their direction, so that place can
    // load them by name.
    for (const char* direction : {"Left", "Right"}) {
        AssetLibrary::AddFile(
            std::string(direction) + "Zone.template.json",
            std::string(R"({"template": "KillZone", "KillZone": {"Direction": ")") + direction + R"("}})");
    }
    const auto place = [](const char* zone, Vector2 where) {
        Container::Current().Instantiate(AssetLibrary::Load<SceneObject>(zone).Get(), Vector3(where, 0), 0);
    };
    // With four left zones the right one is the fifth and is found; with five it is the sixth and
    // is missed. The two stacks are 200 units apart and the search radius is 1, so neither affects
    // the other.
    for (const auto& [leftZones, where] : {std::pair(4, Vector2(400, 400)), std::pair(5, Vector2(600, 400))}) {
        for (int zone = 0; zone < leftZones; ++zone) {
            place("LeftZone", where);
        }
        // Placed after the left zones, because its position in the stack is what the test depends
        // on.
        place("RightZone", where);
    }
    RunFrames(2);
    EXPECT_TRUE(KillZone::IsNearRightEdge({400, 400}, 1));
    EXPECT_FALSE(KillZone::IsNearRightEdge({600, 400}, 1));
}

} // namespace
