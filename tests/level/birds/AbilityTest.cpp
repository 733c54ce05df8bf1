/*
 * Shoots birds of several kinds in small levels and checks what their abilities do to blocks,
 * goals and clouds, and how anger changes them. A test usually opens a level, aims or shoots at a
 * point, waits for hits and then compares hitpoints, velocities or places. Hits are counted from
 * an event the fixture listens to, and Anger fills the meter and taps its button for the bird in
 * the sling. References to birds and blocks turn false once their object is gone, and many waits
 * rest on that.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/inject/Container.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "level/birds/Bird.h"
#include "level/birds/abilities/Bubble.h"
#include "level/birds/abilities/CobbInfluenceBlockComponent.h"
#include "level/birds/abilities/CobbTargeting.h"
#include "level/birds/abilities/ContactExplosion.h"
#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/birds/anger/GrumbleMeterUI.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/model/BirdType.h"
#include "level/model/LevelObject.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/floating/ClearCloudComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "support/LevelTest.h"

namespace {

// A goal above a block is worth the more the nearer it is; one whose lower side is out of reach is worth nothing, and
// one centred out of reach but within it by its lower side counts below 0.
TEST(CobbTargetingScore, AHeldGoalIsWorthLessTheFartherItIsAndNothingOutOfReach) {
    // The rects are 20 tall, so the lower side lies 10 below the centre. The worth falls by 0.1
    // per unit of the centre: 1.5 at 5, -0.5 at 25. At 35 the lower side is at 25, out of reach,
    // which gives 0.
    const auto above = [](float centre) { return Rect::FromCenter({0, centre}, {4, 20}); };
    const struct {
        std::vector<Rect> goals;
        float worth;
    } cases[] = {
        {{above(5)}, 1.5f},
        {{above(25)}, -0.5f},
        {{above(35)}, 0},
        {{above(35), above(25)}, -0.5f},
        {{above(25), above(5)}, 1.5f},
        {{above(-5)}, 0},
    };
    for (const auto& [goals, worth] : cases) {
        EXPECT_FLOAT_EQ(CobbTargeting::GetExtraScore(goals, {0, 0}, 1), worth)
            << goals.size() << " " << goals[0].Center().y;
    }
    // The last argument is the direction: with -1 a goal 5 below is worth what one 5 above was.
    EXPECT_FLOAT_EQ(CobbTargeting::GetExtraScore({above(-5)}, {0, 0}, -1), 1.5f);
}

class AbilityTest : public LevelTest {
protected:
    void SetUp() override {
        EventManager::Connect<Event_BirdHit>(m_listening, [this] { ++m_hits; });
    }
    Ref<Bird> Loaded() const { return Game().Sling()->CurrentBird(); }
    // The count is a total since the test began, not hits from now on, so a test with several
    // rounds sets m_hits back first. At least as many will do, since two hits may fall between two
    // looks.
    bool AwaitHits(int count) {
        return RunUntil([this, count] { return m_hits >= count; });
    }
    void Anger() {
        Container::Current().Resolve<GrumbleMeterManager>()->SetGrumbleMeter(1);
        Run("tap AngerButton");
        // Gives the spark time to fly from the meter to the bird.
        RunSeconds(0.8);
    }
    // Holds only for blocks that started with the full 40 hitpoints.
    static float Lost(const Ref<DamageComponent>& damage) { return m_whole - damage->Hitpoints(); }
    static Vector2 VelocityOf(const Ref<DamageComponent>& part) {
        return part->GetComponent<PhysicsBody>()->Velocity();
    }

    // The hitpoints of a stone cube.
    static constexpr float m_whole = 40;
    int m_hits = 0;
    // Declared after the counter, so it goes first and the listening ends while the counter still
    // exists.
    Lifetime m_listening;
};

TEST_F(AbilityTest, TumboHurtsTheNearMoreAndPushesWhatSurvives) {
    Open("tumbo");
    const auto near = At<DamageComponent>(15.5f, 0.5f);
    const auto far = At<DamageComponent>(17.5f, 0.5f);
    // Half a unit from the near block's centre and 2.5 from the far one's, so the harm has to
    // differ.
    AimAt({15, 0.7f});
    EXPECT_FALSE(Game().Sling()->AbilityReachRenderer()->IsEnabled()) << "a blast has no band";
    Run("release");
    ASSERT_TRUE(AwaitHits(1));
    EXPECT_GT(Lost(near), Lost(far));
    EXPECT_GT(Lost(far), 0);
    // Read right after the hit, before the ground can slow the block.
    EXPECT_GT(VelocityOf(far).x, 0.5f);
    RunFrames(8);
    Picture("tumbo-blast");
    ASSERT_TRUE(FinishTurn());
    EXPECT_EQ(m_hits, 1);
}

TEST_F(AbilityTest, ADashWaitsForItsWindUpAndThrowsBlocksToTheirSide) {
    Open("flick");
    const Ref<Bird> bird = Loaded();
    const auto above = At<DamageComponent>(19.5f, 4.8f);
    const auto below = At<DamageComponent>(21.5f, 3.2f);
    const auto struck = At<DamageComponent>(17, 4);
    // With so much mass the struck block hardly gives way, so the dash is tested against something
    // that stands firm.
    struck->GetComponent<PhysicsComponent>()->Body()->SetMass(1000);
    ShootAt({16.05f, 4});
    ASSERT_TRUE(RunUntil([&bird] { return bird->HasCollided(); }));
    // Between touching and dashing the bird hangs still, which is why its place is compared
    // exactly and no hit may have been counted yet.
    const Vector2 frozenAt = bird->Position();
    RunFrames(8);
    EXPECT_EQ(bird->Position(), frozenAt);
    EXPECT_EQ(m_hits, 0);

    ASSERT_TRUE(AwaitHits(1));
    EXPECT_GT(Lost(struck), 8.4f + 0.5f) << "the contact blast comes on top of the beam";
    // The lower block stands 2 units farther along than the upper one, so once it is hurt the dash
    // has passed both.
    ASSERT_TRUE(RunUntil([&below] { return Lost(below) > 0; }));
    Picture("flick-dash");
    EXPECT_GT(VelocityOf(above).x, 0);
    // The dash runs at a height of 4: the block at 4.8 is thrown up and the one at 3.2 down, both
    // onwards.
    EXPECT_GT(VelocityOf(above).y, 0);
    EXPECT_GT(VelocityOf(below).x, 0);
    EXPECT_LT(VelocityOf(below).y, 0);
    ASSERT_TRUE(RunUntil([&bird] { return !bird; }));
    // This block gets the beam alone and once; the struck one lost more because of the blast.
    EXPECT_NEAR(Lost(above), 8.4f, 0.01f);
}

// A dash sets off with its trail alone, and a bird's end is its shrinking, with nothing thrown out of it.
TEST_F(AbilityTest, ADashAndABirdsEndThrowOutNoEffectsOfTheirOwn) {
    Open("flick");
    const Ref<Bird> bird = Loaded();
    std::set<std::string> shown;
    // Gathers the names of systems that have live particles at this moment, so it must be called
    // often to catch a short effect.
    const auto look = [this, &shown] {
        for (const Ref<ParticleSystem>& system : All<ParticleSystem>()) {
            if (system->ParticleCount() > 0) shown.insert(system->Name());
        }
    };
    ShootAt({16.05f, 4});
    // The look sits inside the condition so that it runs at each check while the bird lives; the
    // loop below goes on a little after its end.
    ASSERT_TRUE(RunUntil([&] {
        look();
        return !bird;
    }));
    for (int frame = 0; frame < 10; ++frame, RunFrames()) {
        look();
    }
    // Without this, a watch that saw no particles would pass the two checks below.
    EXPECT_TRUE(shown.contains("BirdFlightTrail")) << "the watch saw nothing";
    EXPECT_FALSE(shown.contains("DashGust"));
    EXPECT_FALSE(shown.contains("FlickFeathers"));
}

// The aim line ends where the bird first touches, and a dash goes on from there along its band, which anger lengthens.
TEST_F(AbilityTest, ADashShowsOnItsAimTheBandThatItWillSweep) {
    Open("flick");
    const LineRenderer& lane = *Game().Sling()->AbilityReachRenderer();
    // A failed ASSERT leaves only this lambda; the test itself goes on.
    const auto expectLane = [&](float length, float width) {
        ASSERT_TRUE(lane.IsEnabled());
        ASSERT_EQ(lane.PointCount(), 2);
        EXPECT_LT(Math::Distance(lane.Point(0), Game().Sling()->AimHelperLineRenderer()->Points().back()), 0.5f);
        EXPECT_NEAR(lane.Point(1).x - lane.Point(0).x, length, 0.01f);
        EXPECT_NEAR(lane.Point(1).y, lane.Point(0).y, 0.01f);
        EXPECT_FLOAT_EQ(lane.Width(), width);
    };

    const Ref<Bird> bird = Loaded();
    AimAt({16.05f, 4});
    Picture("flick-lane");
    expectLane(6, 1.1f);
    // Copied, because the band is hidden by the shot and drawn anew for the next bird.
    const Vector2 from = lane.Point(0);
    Run("let-go");
    EXPECT_FALSE(lane.IsEnabled());
    ASSERT_TRUE(RunUntil([&bird] { return bird->HasCollided(); }));
    EXPECT_LT(Math::Distance(bird->Position(), from), 0.3f) << "the dash set off elsewhere";
    ASSERT_TRUE(FinishTurn());

    Anger();
    AimAt({16.05f, 4});
    Picture("flick-lane-angered");
    // Anger doubles the length from 6 to 12 and widens the band from 1.1 to 2.6.
    expectLane(12, 2.6f);
    Run("aim 20 0.05");
    EXPECT_FALSE(lane.IsEnabled()) << "a pull too short to shoot";
}

TEST_F(AbilityTest, ADiveLandsOnTheGroundEvenInAnger) {
    Open("quist");
    const Ref<Bird> bird = Loaded();
    Anger();
    AimAt({16.5f, 3.5f});
    const LineRenderer& lane = *Game().Sling()->AbilityReachRenderer();
    ASSERT_TRUE(lane.IsEnabled());
    // The band has to stop at the level's ground, height 0 turned into world coordinates, although
    // anger would make it longer.
    EXPECT_NEAR(lane.Point(1).y, InWorld({0, 0}).y, 0.2f) << "its band goes on into the ground";
    Run("let-go");
    ASSERT_TRUE(AwaitHits(1));
    float lowest = PlaceOf(bird).y;
    ASSERT_TRUE(RunUntil([&] {
        // The bird may be gone by the time of the last look, so it is asked for its place only
        // while it lives.
        if (bird) lowest = std::min(lowest, PlaceOf(bird).y);
        return !bird;
    }));
    // The centre of a bird that rests on the ground is about half a unit up; a dive through the
    // ground would go lower.
    EXPECT_NEAR(lowest, 0.5f, 0.2f);
}

// Between his punches Cobb flies with his collider off: a cloud on his way is passed, not burst.
TEST_F(AbilityTest, CobbBetweenHisPunchesPassesACloudOnHisWay) {
    Open("cobb-cloud");
    const Ref<Bird> bird = Loaded();
    const auto cloud = At<CloudBlockComponent>(18.6f, 1.4f);
    ASSERT_TRUE(cloud);
    ShootAt({16.8f, 2});
    ASSERT_TRUE(AwaitHits(1));
    float nearest = 100;
    ASSERT_TRUE(RunUntil([&] {
        if (bird) nearest = std::min(nearest, Math::Distance(bird->Position(), PlaceOf(cloud)));
        return !bird;
    }));
    // A bird that took another way would leave the cloud whole too, so the test first makes sure
    // that he came close.
    EXPECT_LT(nearest, 1) << "his way did not cross the cloud";
    // Leaves time for a burst to finish, so that a cloud about to vanish is not taken for one that
    // stayed.
    RunSeconds(1.5);
    EXPECT_TRUE(cloud);
}

TEST_F(AbilityTest, CobbPunchesThriceAndPrefersAPig) {
    Open("cobb");
    const Ref<Bird> bird = Loaded();
    const Ref<LevelObject> pig = At(19.7f, 0.5f);
    const auto isLit = [](const Ref<CobbInfluenceBlockComponent>& block) { return block->IsShown(); };
    ShootAt({16.8f, 2});
    ASSERT_TRUE(AwaitHits(1));
    // Some frames after the first punch he is on his way back, and the marker and the lit blocks
    // show where he may go next.
    RunFrames(14);
    Picture("cobb-rebound");
    EXPECT_TRUE(Scenes::Find("CobbMarker"));
    EXPECT_TRUE(std::ranges::any_of(All<CobbInfluenceBlockComponent>(), isLit));

    // The pig has to fall to the second punch, though blocks are about as well; the third then
    // ends the turn.
    ASSERT_TRUE(RunUntil([&pig] { return !pig; }));
    Run("expect Cobb.m_hitCount 2");
    ASSERT_TRUE(RunUntil([&bird] { return bird->CompletedTurn(); }));
    Run("expect Cobb.m_hitCount 3");
    // The turn is complete before the bird has gone, so its marker and lights get time to fade.
    RunSeconds(1.5);
    EXPECT_FALSE(bird);
    EXPECT_FALSE(Scenes::Find("CobbMarker"));
    EXPECT_TRUE(std::ranges::none_of(All<CobbInfluenceBlockComponent>(), isLit));
}

TEST_F(AbilityTest, CobbLandingOnTheGroundGoesOnlyForWhatIsNearTheSpot) {
    Open("cobb");
    const Ref<LevelObject> nearPig = At(19.7f, 0.5f);
    const Ref<LevelObject> farPig = At(26, 0.5f);
    const auto block = At<DamageComponent>(17.5f, 0.5f);
    Ref<Bird> bird = Loaded();
    ShootAt({10, 0});
    ASSERT_TRUE(RunUntil([&bird] { return !bird; }));
    EXPECT_TRUE(nearPig && farPig) << "a shot into the ground far from the towers is a miss";
    EXPECT_EQ(Lost(block), 0);

    ASSERT_TRUE(FinishTurn());
    // The variable is used again for the next bird, and the condition below sees it because it
    // captures by reference.
    bird = Loaded();
    ShootAt({16.5f, 0});
    ASSERT_TRUE(RunUntil([&bird] { return !bird; }));
    EXPECT_FALSE(nearPig) << "beside the tower it goes for the pig behind it";
    EXPECT_TRUE(farPig);
}

TEST_F(AbilityTest, TansyGathersHoldsAndBlowsAhead) {
    Open("tansy");
    const auto roof = At<DamageComponent>(18.6f, 5.2f);
    // As if an earlier bubble had caught it.
    roof->GetLevelObject()->AddLevelComponent<ClearCloudComponent>();
    ShootAt({16.8f, 4.6f});
    ASSERT_TRUE(AwaitHits(1));
    // The place is kept by value, since the bubble bursts later in the test.
    const Vector2 centre = PlaceOf(All<Bubble>().at(0));
    const float distance = Math::Distance(PlaceOf(roof), centre);
    EXPECT_FALSE(roof->GetTransform()->Find("Smoke trigger")->GetComponent<PolygonCollider>()->Points().empty());

    RunSeconds(0.6);
    Picture("tansy-bubble");
    // The bubble draws the block in by at least 0.2 within 0.6 seconds.
    EXPECT_LT(Math::Distance(PlaceOf(roof), centre), distance - 0.2f);
    EXPECT_EQ(Game().GameState(), GameState::BirdAttack);
    // The second hit is the burst, and until the block has been blown ahead the attack is not
    // over.
    ASSERT_TRUE(AwaitHits(2));
    EXPECT_EQ(Game().GameState(), GameState::BirdAttack);
    EXPECT_GT(VelocityOf(roof).x, 10);
}

TEST_F(AbilityTest, DestructionAngersTheNextBirdWhoseWorkEarnsNothing) {
    Open("tumbo");
    const auto meter = Container::Current().Resolve<GrumbleMeterManager>();
    // Short of full, so the destruction of this shot has to bring the rest.
    meter->SetGrumbleMeter(0.8f);
    ShootAt({21.5f, 2.2f});
    ASSERT_TRUE(AwaitHits(1));
    RunSeconds(0.4);
    Picture("anger-sparks");
    Run("wait-turn");
    ASSERT_TRUE(meter->IsGrumbleMeterCharged());
    Picture("anger-full");

    const auto blast = Loaded()->GetComponent<ContactExplosion>();
    // Read before the anger, to compare with the radius after it on the same bird.
    const float calmRadius = blast->DamageRadius();
    Run("tap AngerButton");
    RunSeconds(0.8);
    Picture("anger-bird");
    EXPECT_GT(Loaded()->GetRenderer()->GetTransform()->WorldScale().x, 1.3f);
    EXPECT_GT(blast->DamageRadius(), calmRadius);

    const auto victim = At<DamageComponent>(15.5f, 0.5f);
    // Leaves the block one hitpoint, so that the blast is sure to destroy it.
    Hurt(victim, victim->Hitpoints() - 1);
    ShootAt(PlaceOf(victim));
    ASSERT_TRUE(RunUntil([&victim] { return !victim; }));
    RunFrames(8);
    Picture("anger-blast");
    // Anger has emptied the meter, and the block destroyed by the angered bird must not add to it
    // again.
    EXPECT_EQ(meter->TotalGrumbleMeterPoints(), 0);
    EXPECT_FALSE(Scenes::Find("AngeredBirdSpark"));
}

TEST_F(AbilityTest, ASecondSparkOfAngerOutlivesTheFirstAndBothGo) {
    Open("tumbo");
    Anger();
    const Ref<SceneObject> first = Scenes::Find("AngeredBirdSpark");
    ASSERT_TRUE(first);
    // Finding goes by name, so the first spark is renamed to let the next search meet the second.
    first->SetName("FirstSpark");
    // Sent directly in place of another tap on the button, so that two sparks are under way at
    // once.
    EventManager::Send(SimpleEvent::DestructionMeterClicked);
    const Ref<SceneObject> second = Scenes::Find("AngeredBirdSpark");

    ASSERT_TRUE(RunUntil([&first] { return !first; }, 1));
    EXPECT_TRUE(second);
    EXPECT_TRUE(RunUntil([&second] { return !second; }, 1));
}

TEST(AngerPointsTest, EveryMaterialCountsOnceUnlessTheConfigurationSaysOtherwise) {
    const CoreLevelConfig config;
    // Goes through the values of the enum, so a material added later is checked as well.
    for (const BlockMaterial material : EnumValues<BlockMaterial>()) {
        EXPECT_EQ(config.GrumbleMeterPointsMaterialMultiplier.Of(material), 1) << EnumName(material);
    }
}

TEST_F(AbilityTest, EveryAngeredBirdDoesHarmAndEndsItsTurn) {
    const std::pair<std::string, BirdType> birds[] = {
        {"K", BirdType::Cobb}, {"F", BirdType::Flick}, {"G", BirdType::Quist}, {"T", BirdType::Tansy}};
    for (const auto& [letter, type] : birds) {
        SCOPED_TRACE(letter);
        Open("angered");
        At<DamageComponent>(12, 9)->SetIndestructible(true);
        // The setting is a row of letters, one per bird, here five of the same, such as "KKKKK".
        Run("set Checkpoint.predefinedBirds " + std::string(5, letter[0]));
        // The bird in the sling and the next one have been drawn already.
        Run("shoot -30 0.5");
        // Two shots use up the birds drawn before the change, so the third is the first of the
        // wanted kind.
        Run("shoot -30 0.5");
        ASSERT_EQ(Loaded()->birdType, type);
        Anger();
        ASSERT_TRUE(Loaded()->IsAngered());

        // Counted after the two wasted shots, so that only the angered bird's work shows in the
        // comparison.
        const size_t standing = All<DamageComponent>().size();
        m_hits = 0;
        ShootAt({18, 1.5f});
        ASSERT_TRUE(AwaitHits(1));
        RunFrames(8);
        Picture("angered-" + letter);
        ASSERT_TRUE(FinishTurn());
        EXPECT_LT(All<DamageComponent>().size(), standing);
    }
}

// The fill moves only towards its target, though its easing first swings back, and goes on while the meter is hidden.
TEST_F(AbilityTest, TheAngerMeterFillsOnlyForwardsAndGoesOnWhileHidden) {
    Open("one-move");
    Run("wait-turn");
    const Ref<GrumbleMeterManager> anger = Container::Current().Resolve<GrumbleMeterManager>();
    const Ref<Image> fill = Scenes::Find("AngerMeter/Dial/Fill")->GetComponent<Image>();
    anger->SetGrumbleMeter(0.4f);
    RunSeconds(1);
    ASSERT_NEAR(fill->FillAmount(), 0.4f, 0.01f);
    anger->SetGrumbleMeter(0.8f);
    const Ref<SceneObject> meter = Scenes::Find("AngerMeter");
    // Hidden straight after the new target is set, so the whole way from 0.4 to 0.8 runs out of
    // sight.
    meter->SetActive(false);
    float lowest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, fill->FillAmount());
    }
    meter->SetActive(true);
    // An easing that swings back would dip below 0.4 at the start; the margin allows for rounding
    // only.
    EXPECT_GE(lowest, 0.4f - 1e-4f);
    EXPECT_NEAR(fill->FillAmount(), 0.8f, 0.01f);
}

// Each orb of the win streak that arrives once the meter has been shown anew fills it again: the meter no longer waits
// on a fill from before.
TEST_F(AbilityTest, AMeterShownAgainNoLongerWaitsOnTheFillFromBefore) {
    Open("one-move");
    Run("wait-turn");
    const Ref<GrumbleMeterUI> meter = All<GrumbleMeterUI>().at(0);
    meter->UpdateExtraCharges(1);
    ASSERT_TRUE(GrumbleMeterUI::IsAnimationRunning());
    // A few frames in, the fill is still under way when the meter is hidden.
    RunFrames(3);
    meter->GetSceneObject()->SetActive(false);
    meter->GetSceneObject()->SetActive(true);
    // The answer does not belong to one meter but to the class, so a flag left set by the hidden
    // meter would hold up the next orb.
    EXPECT_FALSE(GrumbleMeterUI::IsAnimationRunning());
    meter->UpdateExtraCharges(2);
    EXPECT_TRUE(GrumbleMeterUI::IsAnimationRunning());
}

// The spark is the level's: it reaches the bird and goes, even if the meter that sent it is gone meanwhile.
TEST_F(AbilityTest, TheSparkOfAngerReachesTheBirdWithoutItsMeter) {
    Open("tumbo");
    Container::Current().Resolve<GrumbleMeterManager>()->SetGrumbleMeter(1);
    // Three frames after the tap the spark exists and is still flying, which is the moment to take
    // its meter away.
    Run("tap AngerButton\nframes 3");
    const Ref<SceneObject> spark = Scenes::Find("AngeredBirdSpark");
    ASSERT_TRUE(spark);
    Destroy(All<GrumbleMeterUI>().at(0).Get());
    RunSeconds(0.8);
    // The glow hangs beside the bird's picture under the same parent; finding it there shows that
    // the spark arrived.
    EXPECT_TRUE(Loaded()->GetRenderer()->GetTransform()->Parent()->Find("AngeredBirdGlow"));
    EXPECT_TRUE(RunUntil([&spark] { return !spark; }, 1));
}

} // namespace
