/*
 * Holds a whole level as one value: its settings, the placement of its objects and a separate list
 * for each kind of component record. The lists are tied together by instance ids and not by
 * position, so entries with the same index in two lists need not belong together.
 * ForEachComponentList is the shared path over the component lists, used when a level is gathered
 * from a scene.
 */
#pragma once

#include <vector>

#include "core/util/rules/LevelDifficulty.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/PlacementRecords.h"
#include "level/model/terrain/TerrainRecords.h"

// A level file. The moves and difficulties count only when the level metadata has no entry for the level.
struct LevelData {
    DESCRIBED(LevelData)

    // Calls `visit` with each list of component records, in the order in which the loader applies them.
    template <class Visit>
    void ForEachComponentList(Visit visit) {
        // The fold over the comma operator runs strictly from left to right, which is what makes
        // the order below reliable. The lists have different element types, so visit must be
        // generic.
        const auto each = [&visit](auto&... lists) { (visit(lists), ...); };
        // Holds every list except checkpoints, levelObjects and spriteShapes, which place things.
        // A component list left out here would stay empty in AddLevelObject.
        each(physicsComponents, materialComponents, damageComponents, anchorComponents, randomImmobilityComponents,
             randomMaterialComponents, floatingComponents, blockTemplates, joints, mysteryBoxes, fireflies,
             lightSources, reflectors, persistentObjects, collectableTokenTargets, cameraAreas, chains, rails,
             railHooks, escortToTargets, randomBlocks, bouncyTerrains, tutorialReferenceItems, levelGoalComponents,
             materialBoxComponents, stickyComponents, weightingComponents);
    }

    // From an authored level, in the file's order of component lists.
    void AddLevelObject(class LevelObject& object);
    void AddCheckpointObject(CheckpointData checkpoint) { checkpoints.push_back(std::move(checkpoint)); }
    void AddSpriteShapeObject(SpriteShapeObjectData shape) { spriteShapes.push_back(std::move(shape)); }
    void UpdateVersion(int seconds) { version = seconds; }

    // Seconds since 1970, when the file was written.
    int version = 0;
    int moveCount = 0;
    LevelDifficulty levelDifficulty = LevelDifficulty::VeryEasy;
    LevelDifficultyTag levelDifficultyTag = LevelDifficultyTag::Normal;

    // Ordered by their index field, which runs from 0, and not by their place in this list.
    std::vector<CheckpointData> checkpoints;
    // Can be shorter than checkpoints, as several checkpoints may share an area.
    std::vector<CameraAreaData> cameraAreas;
    // The instanceId of an object here is what the component records refer to.
    std::vector<LevelObjectData> levelObjects;
    std::vector<PhysicsComponentData> physicsComponents;
    std::vector<DamageComponentData> damageComponents;
    std::vector<MaterialComponentData> materialComponents;
    std::vector<AnchorComponentData> anchorComponents;
    std::vector<FloatingComponentData> floatingComponents;
    std::vector<RandomImmobilityComponentData> randomImmobilityComponents;
    std::vector<RandomMaterialComponentData> randomMaterialComponents;
    std::vector<LevelGoalComponentData> levelGoalComponents;
    // The list names are the file's keys and do not always follow the record types: this one holds
    // block records, and persistentObjects holds those for moving to the next checkpoint.
    std::vector<BlockComponentData> blockTemplates;
    std::vector<JointComponentData> joints;
    std::vector<SpriteShapeObjectData> spriteShapes;
    std::vector<ChainData> chains;
    std::vector<MysteryBoxComponentData> mysteryBoxes;
    std::vector<FireflyComponentData> fireflies;
    std::vector<LightReflectorComponentData> reflectors;
    std::vector<LightSourceComponentData> lightSources;
    std::vector<RailData> rails;
    std::vector<RailHookData> railHooks;
    std::vector<EscortToTargetData> escortToTargets;
    std::vector<BouncyTerrainObjectData> bouncyTerrains;
    std::vector<TutorialReferenceItemData> tutorialReferenceItems;
    std::vector<RandomTowerData> randomBlocks;
    std::vector<MoveToNextCheckpointComponentData> persistentObjects;
    std::vector<CollectableTokenTargetComponentData> collectableTokenTargets;
    std::vector<MaterialBoxComponentData> materialBoxComponents;
    std::vector<LevelObjectWeightingData> weightingComponents;
    std::vector<StickyComponentData> stickyComponents;
};
