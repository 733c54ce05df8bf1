#include "core/util/rules/GameUtils.h"

#include "engine/base/OrderedMap.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace GameUtils;
using GameUtilsTest = EngineTest;

TEST_F(GameUtilsTest, MaterialsFollowTheirPositiveWeights) {
    OrderedMap<BlockMaterial, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[GetRandomBlockMaterial(0, 1, -5, 3)];
    }
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[BlockMaterial::Wood], 1000, 120);
    EXPECT_EQ(GetRandomBlockMaterial(0, 0, -1, 0), BlockMaterial::Metal);
}

TEST_F(GameUtilsTest, AWeightlessTemplateIsOnlyTheLastResort) {
    struct List : IWeightedTemplateList {
        std::vector<RandomWeightedTemplate> entries{{SceneObject::Create("a"), 0}, {SceneObject::Create("b"), 0}};
        const std::vector<RandomWeightedTemplate>& TemplateList() const override { return entries; }
    } list;
    EXPECT_EQ(SelectRandomTemplate(list)->Name(), "a");
    list.entries[1].Weight = 1;
    EXPECT_EQ(SelectRandomTemplate(list)->Name(), "b");
}

TEST_F(GameUtilsTest, BoxSelectionsMapToBlocksAndGoals) {
    EXPECT_EQ(GetBlockType(BlockSelection::TNT | BlockSelection::Hatchling), Core::BlockType::Block);
    EXPECT_EQ(GetBlockSelectionType(GetGoalType(BlockSelection::HatchlingJelly)), BlockSelection::Hatchling);
    EXPECT_EQ(GetBlockSelectionType(GoalType::None), BlockSelection::None);
    EXPECT_THROW(GetBlockSelectionType(static_cast<GoalType>(4)), std::out_of_range);
}

TEST_F(GameUtilsTest, TheScreensEdgeIsOnScreen) {
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_FALSE(IsOutOfScreen(*camera, {0, camera->Size(), 0}));
    EXPECT_TRUE(IsOutOfScreen(*camera, {0, camera->Size() + 0.1f, 0}));
    EXPECT_FALSE(IsOutOfScreen(*camera, {0, camera->Size() + 0.1f, 0}, {0, 0, 1, 2}));
}
