/*
 * Builds levels through the level fixture and checks what ends up in the scene: ground shapes,
 * blocks, random choices, mystery boxes and a round trip through JSON. A level is opened by name,
 * or by the path of a file that was just written into the fixture's save folder. Objects are then
 * looked up by their place in level units, so the coordinates here have to agree with the level.
 * The draws are random, so they are checked by limits or over repeated loads, not by one exact
 * result. The weighted goal draw needs no level and is called directly.
 */
#include "engine/base/Format.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scenes.h"
#include "level/flow/GameManager.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/flow/goals/RevealToCollect.h"
#include "level/model/CoreLevel.h"
#include "level/model/data/CoreLevelSerializer.h"
#include "level/model/randomization/CoreLevelExtraMovesManager.h"
#include "level/model/randomization/CoreLevelRandomizationManager.h"
#include "level/model/randomization/RandomTower.h"
#include "level/model/randomization/WeightedLevelGoalRandomizationManager.h"
#include "level/model/terrain/SpriteShapeObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "support/LevelTest.h"

#include <set>

namespace {

using LevelBuildTest = LevelTest;

TEST_F(LevelBuildTest, CrossingGroundIsOneShapeWithAColliderToItsEnd) {
    Open("valley");
    // The ground with its hill, and the island.
    ASSERT_EQ(All<SpriteShapeObject>().size(), 2u);
    for (const Ref<SpriteShapeObject>& ground : All<SpriteShapeObject>()) {
        // A plain box has four corners, so more than four points shows that the collider follows
        // the outline.
        EXPECT_GT(ground->GetComponent<PolygonCollider>()->Points().size(), 4u);
    }
    EXPECT_EQ(At<MaterialComponent>(17.5f, 4.75f)->BlockMaterial(), BlockMaterial::Metal);
    EXPECT_EQ(At<MaterialComponent>(24.5f, 1.5f)->BlockMaterial(), BlockMaterial::Jelly);
    // The height is checked besides the material, because a block with no collider under it would
    // have dropped from 4.75.
    EXPECT_NEAR(PlaceOf(At<BlockComponent>(17.5f, 4.75f)).y, 4.75f, 0.05f);
}

TEST_F(LevelBuildTest, NothingFallsWhileTheLevelIsBuilt) {
    // The level is loaded by commands instead of Open, and the wait ends at the first block, so
    // the height is read before the physics is switched on.
    Run("use-level mid-air");
    Run("call CoreManagerCasual.LoadSagaLevel");
    ASSERT_TRUE(RunUntil([this] { return !All<BlockComponent>().empty(); }));
    const Ref<Transform> cube = All<BlockComponent>()[0]->GetTransform();
    const float height = cube->Position().y;

    ASSERT_TRUE(RunUntil([this] { return Game().PhysicsSimulationOn(); }));
    EXPECT_NEAR(cube->Position().y, height, 0.05f);
    // The later fall of more than five units proves that the cube was free to move. Without it,
    // the check above would also pass for a cube that is simply held in place.
    RunSeconds(3);
    EXPECT_LT(cube->Position().y, height - 5);
}

TEST_F(LevelBuildTest, SlotsVaryAndCopyAndOneWeightedGoalRemains) {
    std::set<std::string> structures;
    std::set<BlockMaterial> materials;
    std::set<int> maskPlaces;
    // One load cannot show variety. Eight loads gather their results in sets, where equal results
    // merge, and the sets must end with more than one entry.
    for (int load = 0; load < 8; ++load) {
        Run("open-level slots");
        const Ref<RandomTower> source = At<RandomTower>(15, 0);
        const BlockMaterial material = source->GetComponentInChildren<MaterialComponent>()->BlockMaterial();
        structures.insert(source->GetComponentInChildren<RandomTemplate>()->Name());
        materials.insert(material);
        // The tower 2.5 units higher has to repeat the material drawn for the lower one in the
        // same load.
        for (const Ref<BlockComponent>& block : At<RandomTower>(15, 2.5f)->GetComponentsInChildren<BlockComponent>()) {
            EXPECT_EQ(block->GetComponent<MaterialComponent>()->BlockMaterial(), material);
        }
        // The assertion also guards the index below: with no goal left, taking the first one would
        // read past the end.
        ASSERT_EQ(All<RevealToCollect>().size(), 1u);
        // Places are rounded to whole units, so tiny differences in position do not count as new
        // places.
        maskPlaces.insert(std::lround(PlaceOf(All<RevealToCollect>()[0]).x));
    }
    EXPECT_GT(structures.size(), 1u);
    EXPECT_GT(materials.size(), 1u);
    EXPECT_FALSE(maskPlaces.contains(25));
}

TEST(WeightedGoalTest, ADrawAtTheTopKeepsTheLastGoalWithAWeight) {
    // With weights 1, 3 and 0 the first goal owns draws below 1, so 0.9 gives index 0. A draw of 4
    // equals the whole sum and lies past every range; it must fall back to index 1, not to index
    // 2, whose weight is zero. If no goal has a weight, the answer is -1.
    EXPECT_EQ(WeightedLevelGoalRandomizationManager::Pick({1, 3, 0}, 0.9f), 0);
    EXPECT_EQ(WeightedLevelGoalRandomizationManager::Pick({1, 3, 0}, 4), 1);
    EXPECT_EQ(WeightedLevelGoalRandomizationManager::Pick({0, 0}, 0), -1);
}

TEST_F(LevelBuildTest, FreeBlocksBecomeMysteryBoxesAndTheSecondAttemptHidesOneMove) {
    Run("map-at 13");
    // Opening the same level again makes the second attempt, and only that one is expected to hide
    // an extra move.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Open("free-cubes");
        std::map<int, int> boxes;
        int extraMoves = 0;
        // Inactive objects are included, so a box counts even where its object is switched off.
        for (const Ref<MysteryBoxComponent>& box : Scenes::FindComponents<MysteryBoxComponent>(Inactive::Include)) {
            ++boxes[box->GetComponent<LevelObject>()->CheckpointIndex()];
            extraMoves += box->SelectedType() == BlockSelection::ExtraMove;
            // Blocks within two units of x = 22 must not be turned into boxes.
            EXPECT_GT(std::abs(PlaceOf(box).x - 22), 2);
        }
        // Without this, the loop over the counts would pass even if no box had been made.
        EXPECT_FALSE(boxes.empty());
        for (const auto& [checkpoint, count] : boxes) {
            EXPECT_LE(count, 3);
        }
        if (attempt == 1) EXPECT_EQ(extraMoves, 1);
    }
}

TEST_F(LevelBuildTest, BoxesAndExtraMovesAreCountedBeyondTheFiftiethCheckpoint) {
    // The indexes run from 0 to 51, so the last ones lie beyond fifty. Each checkpoint gets one
    // cube and one pig.
    constexpr int Checkpoints = 52;
    std::string source = "moves 9\n";
    for (int index = 0; index < Checkpoints; ++index) {
        source += "checkpoint\ntower 20\n  cube 1 pig\n";
    }
    const std::string path = Files::Join(m_saves.Path(), "long-road.level");
    Files::Write(path, source);
    // A probability of 1 takes chance out of the box count, so one cube gives exactly one box.
    Run("map-at 13\nserver config CoreGameParameterData.RandomizationSystemConfig.MysteryBlockProbability 1\nrestart");
    // The level is opened twice because the extra move belongs to the second attempt.
    Open(path);
    Open(path);

    const Ref<CoreLevel> level = Scenes::FindComponent<CoreLevel>();
    EXPECT_EQ(level->CoreLevelRandomizationManager()->GetSpawnedMysteryBlocksPerCheckpoint(Checkpoints - 1), 1);
    // Index 52 is one past the last checkpoint and has to answer 0.
    EXPECT_EQ(level->CoreLevelRandomizationManager()->GetSpawnedMysteryBlocksPerCheckpoint(Checkpoints), 0);
    EXPECT_EQ(level->CoreLevelExtraMovesManager()->TotalExtraMovesSpawnedInLevel(), 1);
}

TEST_F(LevelBuildTest, ALevelWrittenFromItsSceneLoadsAsTheSameLevel) {
    const auto describe = [this] {
        // A multiset ignores the order in which objects are found, yet still counts two equal
        // blocks twice. Places are written with one decimal, so slight settling makes no
        // difference.
        std::multiset<std::string> things;
        for (const Ref<MaterialComponent>& block : All<MaterialComponent>()) {
            const Vector2 place = PlaceOf(block);
            things.insert(Format("{0} {1:0.0} {2:0.0}", EnumName(block->BlockMaterial()), place.x, place.y));
        }
        return things;
    };
    Open("valley");
    const auto original = describe();
    LevelData written = CoreLevelSerializer::GetLevelDataFromScene(Scenes::Active());
    const std::string path = Files::Join(m_saves.Path(), "written.json");
    Files::Write(path, CoreLevelSerializer::SerializeLevelDataToJson(written));

    Open(path);
    EXPECT_EQ(describe(), original);
    // The moves are not part of the description above, so they are checked on their own.
    EXPECT_EQ(Game().MovesLeft(), 12);
    EXPECT_EQ(All<SpriteShapeObject>().size(), 2u);
}

} // namespace
