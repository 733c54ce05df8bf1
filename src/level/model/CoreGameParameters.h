/*
 * Holds the tuning values for play within a level, each with a default that stands until
 * configuration replaces it. CoreGameParameters wraps the plain data struct and adds the lookup by
 * difficulty. While a level loads, the loader reads the balancing switch, the end-game list and
 * the end-game minimum to work out the number of moves.
 */
#pragma once

#include <string>
#include <vector>

#include "config/remote/SkerryConfigWrapper.h"
#include "core/util/rules/LevelDifficulty.h"
#include "engine/reflect/Described.h"
#include "level/birds/anger/AngerMeterPointsConfig.h"
#include "level/flow/TapToSpeedupConfig.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/randomization/RandomizationConfigs.h"
#include "level/session/BirdListGeneration.h"

// The field names are the keys of the remote configuration. Times are seconds.
struct CoreGameParameterData {
    DESCRIBED(CoreGameParameterData)

    struct LevelDifficultyConfig {
        DESCRIBED(LevelDifficultyConfig)

        LevelDifficulty Difficulty = LevelDifficulty::VeryEasy;
        // Added to the move count, so a negative number makes the level harder.
        int MovesModification = 0;
    };

    LevelRandomizationConfig RandomizationSystemConfig;
    LevelExtraMovesConfig ExtraMovesSystemConfig;

    // While this is off, the loader ignores a level's own move modification, even if there is one.
    bool EnableAutoBalancer = false;
    bool EnableFineTuner = false;
    bool EnableLossOptimizer = false;
    bool LossOptimizerExtraBird = false;
    int LossOptimizerExtraBirdAmount = 0;
    bool EnableCheerSystem = false;
    int EnableCheerSystemLevel = 0;
    bool HapticFeedbackDisabled = false;
    int EnableGrumbleMeterLevel = 0;
    int PopupCloseDelayTimer = 3;

    ::CoreLevelConfig CoreLevelConfig;
    ::CoreAnimationConfig CoreAnimationConfig;
    // Used for end-game levels only. An empty list leaves their moves unchanged, apart from the
    // minimum below.
    std::vector<LevelDifficultyConfig> EndGameLevelDifficultyConfig;
    // Applied after the change for difficulty. A level with 12 moves and a change of -5 would have
    // 7 and so gets 10. It also lifts a level that was short from the beginning: 6 moves with no
    // change become 10.
    int EndGameMinimumMoves = 10;
    float BoostersCooldown = 2;

    // How the sounds of a level follow what happens in it
    float DestroyPitchDuration = 2;
    float CollisionPitchDuration = 2;
    float CollisionVelocityMin = 4;
    float CollisionVelocityMax = 20;
    float CollisionHeightMin = 0.01f;
    float CollisionHeightMax = 0.4f;
    // This weight and the one for height add up to 1 by default.
    float CollisionVelocityAverageWeight = 0.3f;
    float CollisionHeightAverageWeight = 0.7f;
    float DamageThresholdMin = 0.1f;
    float DamageThresholdMax = 10;
    float ChainMovementThresholdMin = 0.1f;
    float ChainVelocityMin = 0.1f;
    float ChainVelocityMax = 10;

    BirdListGeneration::BirdOrder RandomBirdOrder = BirdListGeneration::BirdOrder::Random;
    ::TapToSpeedupConfig TapToSpeedupConfig;
    bool BackwallAimline = false;
    ::AngerMeterPointsConfig AngerMeterPointsConfig;
};

// The tuning of play within a level.
class CoreGameParameters : public SkerryConfigWrapper<CoreGameParameterData> {
    DESCRIBED(CoreGameParameters, SkerryConfigWrapperBase)

public:
    using CoreGameParameterData = ::CoreGameParameterData;
    using LevelDifficultyConfig = CoreGameParameterData::LevelDifficultyConfig;

    std::string RuleName() const override { return "Core Game Parameters"; }
    std::string ConfigName() const override { return "CoreGameParameterData"; }

    // 0 for a difficulty that is not listed.
    int GetEndGameMovesModification(LevelDifficulty difficulty) const;
};
