/*
 * Registers the fields of a level for reflection. A list missing here would still be filled by
 * AddLevelObject but would not reach the file. This order is independent of the one in
 * ForEachComponentList.
 */
#include "level/model/data/LevelData.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelData) {
    FIELDS(version, moveCount, levelDifficulty, levelDifficultyTag, checkpoints, cameraAreas, levelObjects,
           physicsComponents, damageComponents, materialComponents, anchorComponents, floatingComponents,
           randomImmobilityComponents, randomMaterialComponents, levelGoalComponents, blockTemplates, joints,
           spriteShapes, chains, mysteryBoxes, fireflies, reflectors, lightSources, rails, railHooks, escortToTargets,
           bouncyTerrains, tutorialReferenceItems, randomBlocks, persistentObjects, collectableTokenTargets,
           materialBoxComponents, weightingComponents, stickyComponents);
}
