#pragma once

#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/reflect/Described.h"

// Two sections of the core game parameters.

// How blocks are swapped for mystery boxes.
struct LevelRandomizationConfig {
    DESCRIBED(LevelRandomizationConfig)

    struct MysteryBlockWeight {
        DESCRIBED(MysteryBlockWeight)

        ::BlockSelection BlockSelection = ::BlockSelection::None;
        float Weight = 0;
    };

    bool EnabledSystem = true;
    int MysteryBlockUnlockLevel = 0;
    int MaxMysteryBlocksPerCheckpoint = 3;
    float MysteryBlockProbability = 0.5f;
    std::vector<MysteryBlockWeight> Weights;
};

// How extra moves are hidden in a level. The system turns active after between X and Y losses, and then places between
// A and B moves, and one more for each further loss.
struct LevelExtraMovesConfig {
    DESCRIBED(LevelExtraMovesConfig)

    bool EnabledSystem = true;
    float PassiveExtraMoveSpawnProbability = 0.5f;
    int LossCountToActivateRangeX = 1;
    int LossCountToActivateRangeY = 2;
    int ExtraMovesToSpawnWhileActiveA = 1;
    int ExtraMovesToSpawnWhileActiveB = 2;
    float LossStepIncreaseWhileActiveK = 1;
    float LossStepIncreaseWhileActiveL = 2;
    int ExtraMovesToSpawnWhileActiveACap = 5;
    int ExtraMovesToSpawnWhileActiveBCap = 5;
    int ExtraMovesToSpawnWhilePassiveCap = 3;
    float PassiveModeProbability = 0.5f;
};
