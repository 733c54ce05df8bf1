/*
 * Names the settings of the mystery box and extra move sections for the reflection system. A
 * setting added to one of the structs has to be listed here as well, or reflection does not know
 * of it.
 */
#include "level/model/randomization/RandomizationConfigs.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelRandomizationConfig) {
    FIELDS(EnabledSystem, MysteryBlockUnlockLevel, MaxMysteryBlocksPerCheckpoint, MysteryBlockProbability, Weights);
}

DESCRIBE(LevelRandomizationConfig::MysteryBlockWeight) {
    FIELDS(BlockSelection, Weight);
}

DESCRIBE(LevelExtraMovesConfig) {
    FIELDS(EnabledSystem, PassiveExtraMoveSpawnProbability, LossCountToActivateRangeX, LossCountToActivateRangeY,
           ExtraMovesToSpawnWhileActiveA, ExtraMovesToSpawnWhileActiveB, LossStepIncreaseWhileActiveK,
           LossStepIncreaseWhileActiveL, ExtraMovesToSpawnWhileActiveACap, ExtraMovesToSpawnWhileActiveBCap,
           ExtraMovesToSpawnWhilePassiveCap, PassiveModeProbability);
}
