/*
 * Follows a light beam through its reflectors to the ice, and cuts smoke away until what it hides
 * can be collected. The light tests change what stands in the beam's way and read the light
 * gathered at the target or the points of the drawn line. The smoke test counts tiles and the
 * edges they show, then follows the game state to see what the cart waits for.
 */
#include "core/util/rules/BlockKinds.h"
#include "engine/base/Math.h"
#include "engine/render/Sortable.h"
#include "engine/scene/Destroy.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/RevealToCollect.h"
#include "level/objects/light/LightReflectorComponent.h"
#include "level/objects/light/LightSourceComponent.h"
#include "level/objects/light/LightTargetComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/objects/smoke/SmokeCloudComponent.h"
#include "level/objects/smoke/SmokeCloudView.h"
#include "level/presentation/postprocess/MeshBuilder.h"
#include "level/presentation/visuals/MultiLineRenderer.h"
#include "support/LevelTest.h"

namespace {

using LightTest = LevelTest;
using SmokeTest = LevelTest;
using Piece = SmokeCloudView::MeshType;

TEST_F(LightTest, TheBeamRunsThroughTheReflectorsAndMeltsTheIceInFiveSeconds) {
    Open("light");
    const auto first = At<LightReflectorComponent>(15, 8), second = At<LightReflectorComponent>(22, 8);
    const auto target = At<LightTargetComponent>(24, 1);
    const auto shutter = At(18.5f, 10);
    const auto ice = target->GetComponentInChildren<SortingGroup>();
    EXPECT_FALSE(first->IsLit());
    EXPECT_EQ(ice->SortingOrder(), 0);

    // Breaking this block lets the beam reach the first reflector.
    Break(At(13.5f, 4.25f));
    RunSeconds(3);
    Picture("lit");
    EXPECT_TRUE(first->IsLit() && second->IsLit());
    // The order of the ice goes from 0 to 1 once light falls on it.
    EXPECT_EQ(ice->SortingOrder(), 1);
    // The shutter now stands between the reflectors at x = 15 and x = 22, so the first stays lit
    // and the second goes dark.
    shutter->SetPosition(InWorld({18.5f, 8}));
    RunSeconds(1);
    EXPECT_TRUE(first->IsLit() && !second->IsLit());
    // About two seconds of light had arrived before the shutter closed, and the dark second
    // neither adds to them nor takes them away.
    EXPECT_NEAR(target->GatheredLight(), 2, 0.07f);

    Break(shutter);
    // Two seconds gathered and 2.9 more make 4.9, just short of five; the next 0.2 bring it to 5.1
    // and the goal is met.
    RunSeconds(2.9);
    EXPECT_FALSE(target->IsGoalCompleted());
    RunSeconds(0.2);
    EXPECT_EQ(Game().CurrentCheckpoint()->GetGoalCount(GoalType::Light), 0);
    RunSeconds(0.2);
    Picture("melted");
}

// The texture of the points before the end is laid out again only when the beam gains or loses a point.
TEST_F(LightTest, TheBeamsTextureFollowsOnlyItsEndUntilItsPointsChange) {
    Open("light");
    const auto& line = *At<LightSourceComponent>(12, 0.5f)->MultiLineRenderer()->Lines().front();
    Break(At(13.5f, 4.25f));
    RunSeconds(1);
    ASSERT_EQ(line.SegmentCount(), 4);
    // The texture advances by a fixed amount per unit of length, taken here from the first stretch
    // of the beam.
    const float perUnit = line.UVOffset(1) / Math::Distance(line.GetPosition(0), line.GetPosition(1));
    const float second = line.UVOffset(2);
    const Vector2 secondPoint = line.GetPosition(2);

    // The second reflector moves but the number of points stays the same. So point 2 keeps its old
    // offset although it has moved, and only the end is measured again from there.
    At<LightReflectorComponent>(22, 8)->GetTransform()->SetPosition2D(InWorld({22, 6}));
    RunFrames(2);
    Picture("beam-followed");
    ASSERT_EQ(line.SegmentCount(), 4);
    EXPECT_GT(Math::Distance(line.GetPosition(2), secondPoint), 1.5f);
    EXPECT_FLOAT_EQ(line.UVOffset(2), second);
    EXPECT_NEAR(line.UVOffset(3) - line.UVOffset(2), perUnit * Math::Distance(line.GetPosition(2), line.GetPosition(3)),
                1e-3f);

    // Taking out a reflector removes a point, which forces all offsets to be laid out anew, so the
    // first one fits its new length.
    Destroy(At<LightReflectorComponent>(15, 8)->GetSceneObject());
    RunFrames(2);
    ASSERT_EQ(line.SegmentCount(), 3);
    EXPECT_NEAR(line.UVOffset(1), perUnit * Math::Distance(line.GetPosition(0), line.GetPosition(1)), 1e-3f);
}

TEST_F(LightTest, AReflectorThatIsGoneIsPassedOver) {
    Open("light");
    Destroy(At<LightReflectorComponent>(15, 8)->GetSceneObject());
    RunSeconds(1);
    // The light has to arrive almost at once, though the first reflector is gone and nothing else
    // was broken.
    EXPECT_GT(At<LightTargetComponent>(24, 1)->GatheredLight(), 0.9f);
}

TEST_F(SmokeTest, ABirdCutsATunnelAndTheCartWaitsForWhatIsHidden) {
    Open("smoke");
    const auto lower = At<SmokeCloudComponent>(14.5f, 0.5f);
    const auto tileCount = [&] { return All<SmokeCloudComponent>().size(); };
    // Counts the tiles that show a top edge, which a tile does where the smoke ends above it.
    const auto upperEdges = [&] {
        return std::ranges::count_if(All<SmokeCloudComponent>(),
                                     [](const auto& tile) { return tile->Shows(Piece::TopEdge); });
    };
    const auto pig = At<PigComponent>(24, 10);
    const size_t tiles = tileCount();
    const auto edges = upperEdges();
    EXPECT_TRUE(lower->Shows(Piece::RightTopMiddle) && lower->Shows(Piece::BottomEdge) &&
                !lower->Shows(Piece::TopEdge));

    ShootAt({16, 4.3f});
    ASSERT_TRUE(FinishTurn());
    Picture("tunnel");
    EXPECT_LT(tileCount(), tiles - 5);
    // The tunnel opens the smoke from inside, so tiles below it now show a top edge of their own.
    EXPECT_GT(upperEdges(), edges);

    const auto hidden = At<RevealToCollect>(15.5f, 1);
    for (const auto& tile : All<SmokeCloudComponent>()) {
        // Only tiles close to the hidden object are removed by hand, yet afterwards no smoke may
        // be left at all.
        if (Math::Distance(PlaceOf(tile), PlaceOf(hidden)) < 1.6f) tile->Remove();
    }
    RunSeconds(0.4);
    Picture("revealed");
    EXPECT_EQ(tileCount(), 0u);
    Break(pig);
    ASSERT_TRUE(hidden);
    // The wait ends at whichever comes first. If the cart rolled on before the object was
    // collected, the object would still exist and the check below would fail.
    ASSERT_TRUE(RunUntil([&] { return Game().GameState() == GameState::RollToNextCheckpoint || !hidden; }));
    EXPECT_FALSE(hidden);

    // The second checkpoint's smoke hides nothing, and so holds nothing up.
    ASSERT_TRUE(RunUntil(
        [&] { return Game().CurrentCheckpoint()->Index() == 1 && Game().GameState() == GameState::PlayerTurn; }, 30));
    // With the pig gone, the next checkpoint must come although smoke is still standing here.
    Break(At<PigComponent>(20, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return Game().CurrentCheckpoint()->Index() == 2; }, 30));
}

} // namespace
