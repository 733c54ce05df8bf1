#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/levels/LevelBalancer.h"
#include "core/util/rules/LevelDifficulty.h"
#include "engine/reflect/Described.h"
#include "level/assists/LossOptimizerManager.h"

// How the fine tuner's and the loss optimizer's tables follow from the levels, so that they never fall behind them.
// Only the asset build reads it; the game sees the served tables.
struct AssistRules {
    DESCRIBED(AssistRules)

    static constexpr const char* FileName = "AssistRules.json";

    // Each gives nothing for a level that it does not help.
    std::optional<LevelModificationData> FineTuningOf(const std::string& levelName, LevelDifficulty difficulty) const;
    std::optional<LossOptimizerManager::LevelConfig> LossOptimizingOf(const std::string& levelName,
                                                                      int checkpointCount) const;

    std::map<LevelDifficulty, float> fineTunerAddends;
    int lossOptimizerBirdsPerCheckpoint = 0;
    float lossOptimizerAddend = 0;
};
