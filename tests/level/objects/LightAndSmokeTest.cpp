#include "core/util/rules/BlockKinds.h"
#include "engine/base/Math.h"
#include "engine/render/Sortable.h"
#include "engine/scene/Destroy.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/goals/RevealToCollect.h"
#include "level/objects/light/LightReflectorComponent.h"
#include "level/objects/light/LightTargetComponent.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/objects/smoke/SmokeCloudComponent.h"
#include "level/objects/smoke/SmokeCloudView.h"
#include "level/presentation/postprocess/MeshBuilder.h"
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

    Break(At(13.5f, 4.25f));
    RunSeconds(3);
    Picture("lit");
    EXPECT_TRUE(first->IsLit() && second->IsLit());
    EXPECT_EQ(ice->SortingOrder(), 1);
    shutter->SetPosition(InWorld({18.5f, 8}));
    RunSeconds(1);
    EXPECT_TRUE(first->IsLit() && !second->IsLit());
    EXPECT_NEAR(target->GatheredLight(), 2, 0.07f);

    Break(shutter);
    RunSeconds(2.9);
    EXPECT_FALSE(target->IsGoalCompleted());
    RunSeconds(0.2);
    EXPECT_EQ(Game().CurrentCheckpoint()->GetGoalCount(GoalType::Light), 0);
    RunSeconds(0.2);
    Picture("melted");
}

TEST_F(LightTest, AReflectorThatIsGoneIsPassedOver) {
    Open("light");
    Destroy(At<LightReflectorComponent>(15, 8)->GetSceneObject());
    RunSeconds(1);
    EXPECT_GT(At<LightTargetComponent>(24, 1)->GatheredLight(), 0.9f);
}

TEST_F(SmokeTest, ABirdCutsATunnelAndTheCartWaitsForWhatIsHidden) {
    Open("smoke");
    const auto lower = At<SmokeCloudComponent>(14.5f, 0.5f);
    const auto tileCount = [&] { return All<SmokeCloudComponent>().size(); };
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
    EXPECT_GT(upperEdges(), edges);

    const auto hidden = At<RevealToCollect>(15.5f, 1);
    for (const auto& tile : All<SmokeCloudComponent>()) {
        if (Math::Distance(PlaceOf(tile), PlaceOf(hidden)) < 1.6f) tile->Remove();
    }
    RunSeconds(0.4);
    Picture("revealed");
    EXPECT_EQ(tileCount(), 0u);
    Break(pig);
    ASSERT_TRUE(hidden);
    ASSERT_TRUE(RunUntil([&] { return Game().GameState() == GameState::RollToNextCheckpoint || !hidden; }));
    EXPECT_FALSE(hidden);

    // The second checkpoint's smoke hides nothing, and so holds nothing up.
    ASSERT_TRUE(RunUntil(
        [&] { return Game().CurrentCheckpoint()->Index() == 1 && Game().GameState() == GameState::PlayerTurn; }, 30));
    Break(At<PigComponent>(20, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return Game().CurrentCheckpoint()->Index() == 2; }, 30));
}

} // namespace
