/*
 * Checks rules of a level that need no level to be opened: goal sums, mystery box kinds, token
 * dealing, booster zones and the double-tap speed-up. Pure functions are called with chosen
 * numbers, while the goal manager and the speed-up are driven by events, as they listen to the bus
 * themselves. Time passes only where a test runs it, which makes the gaps between taps exact.
 */
#include "core/util/rules/CoreEnums.h"
#include "gmock/gmock.h"
#include "level/flow/GameState.h"
#include "level/flow/TapToSpeedup.h"
#include "level/flow/TapToSpeedupConfig.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/flow/goals/GoalCounts.h"
#include "level/flow/goals/LevelGoalManager.h"
#include "level/flow/tokens/TokenDistributor.h"
#include "level/hud/boosters/TargetZone.h"
#include "support/EngineTest.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/async/ReactiveValue.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"

#include <memory>
#include <vector>

namespace {

using testing::ElementsAre;

class LevelRulesTest : public EngineTest {
protected:
    // The old state is given as None every time, so these tests rely on the new state alone.
    static void Publish(GameState state) { EventManager::Send(Event_GameStateChanged(GameState::None, state, {})); }

    // The pause follows the tap, so it is the gap before the next tap.
    void Tap(float pause) {
        EventManager::Send(SimpleEvent::ScreenStartTap);
        RunSeconds(pause);
    }
};

TEST_F(LevelRulesTest, GoalSumsFollowTheirObjectsUntilTheRoll) {
    LevelGoalManager goals;
    goals.OnContextStart();
    std::vector<int> sums;
    goals.GoalCountsObservable().Subscribe(
        &goals, [&sums](const GoalCounts& counts) { sums.push_back(counts.GetOr(GoalType::Light)); });
    const auto one = std::make_shared<ReactiveValue<int>>(1);
    const auto three = std::make_shared<ReactiveValue<int>>(3);

    goals.Register(one, GoalType::Light);
    goals.Register(three, GoalType::Light);
    goals.Register(three, GoalType::Light);
    three->SetValue(0);
    goals.SetGoalInProgress(GoalType::Light, true);
    Publish(GameState::RollToNextCheckpoint);
    one->SetValue(7);
    goals.Register(three, GoalType::Light);

    // The first goal gives 1 and the second makes 1 + 3 = 4. Registering it again adds nothing,
    // its fall to 0 leaves 1, and the roll clears the sum to 0. The 7 set afterwards is no longer
    // heard.
    EXPECT_THAT(sums, ElementsAre(1, 4, 1, 0));
    EXPECT_FALSE(goals.GetIsAnyGoalInProgress());
}

TEST_F(LevelRulesTest, AMysteryBoxOnlyDrawsKindsThatExist) {
    using enum BlockSelection;
    EXPECT_THAT(MysteryBoxComponent::KindsOf(None), ElementsAre(BlockMaterial));
    // Everything leaves out the extra move, which has to be asked for through All.
    EXPECT_THAT(MysteryBoxComponent::KindsOf(Everything),
                testing::AllOf(testing::SizeIs(8), testing::Not(testing::Contains(ExtraMove))));
    EXPECT_THAT(MysteryBoxComponent::KindsOf(All), testing::Contains(ExtraMove));
    // A value that names no kind is dropped beside a known one. If nothing is left, the block
    // material stands in, as it does for None.
    EXPECT_THAT(MysteryBoxComponent::KindsOf(TNT | BlockSelection(512)), ElementsAre(TNT));
    EXPECT_THAT(MysteryBoxComponent::KindsOf(BlockSelection(1024)), ElementsAre(BlockMaterial));
}

TEST_F(LevelRulesTest, TokensAreDealtRoundByRound) {
    // Three get one each, then the remaining two go to the first two. A negative amount still
    // yields one entry per receiver, all zero.
    EXPECT_THAT(TokenDistributor::Deal(5, 3), ElementsAre(2, 2, 1));
    EXPECT_THAT(TokenDistributor::Deal(-1, 2), ElementsAre(0, 0));
}

TEST_F(LevelRulesTest, ABoostersZoneSlantsWithItsDirection) {
    const Rect view{100, 0, 20, 10};
    // The shares 0.25 and 0.5 of a view from 100 to 120 give a zone from 105 to 110. The border at
    // 105 is outside, and a rectangle from 104 to 111 is too, although it covers the zone.
    const TargetZone upright = TargetZone::Of(view, {0.25f, 0.5f}, VectorDown);
    EXPECT_TRUE(upright.IsInRange(Vector2(106, 0)));
    EXPECT_FALSE(upright.IsInRange(Vector2(105, 0)));
    EXPECT_FALSE(upright.IsInRange(Rect{104, 0, 7, 1}));
    EXPECT_THAT(upright.SectorBorders(2), ElementsAre(105, 107.5f, 110));

    // Over the view's height of 10, a slant of 45 degrees shifts the zone by 10 at the bottom, to
    // between 115 and 120.
    const TargetZone slanted = TargetZone::Of(view, {0.25f, 0.5f}, Math::Rotate(VectorDown, 45));
    EXPECT_FALSE(slanted.IsInRange(Vector2(106, 0)));
    EXPECT_TRUE(slanted.IsInRange(Vector2(116, 0)));
}

TEST_F(LevelRulesTest, AQuickDoubleTapSpeedsUpOnceABirdHasHit) {
    TapToSpeedup speedup;
    speedup.Initialize(
        {.mode = TapToSpeedupMode::DoubleTap, .speedUpTimeScale = 3, .tapTimeWindowMs = 300, .durationSeconds = 30});
    // The first pair is only 0.2 apart but comes before the hit. After it, two taps 0.4 apart miss
    // the window of 0.3, and a third one 0.2 later makes the pair that counts.
    Publish(GameState::PlayerTurn);
    Tap(0.2f);
    Tap(0.4f);
    EventManager::Send(SimpleEvent::BirdHit);
    Tap(0.4f);
    Tap(0.2f);
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 1);

    Tap(0.1f);
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 3);
    // The next attack ends the speed-up long before its 30 seconds are over.
    Publish(GameState::BirdAttack);
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 1);
}

} // namespace
