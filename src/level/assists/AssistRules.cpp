/*
 * Derives each level's assist entries from its difficulty or its number of checkpoints.
 */
#include "level/assists/AssistRules.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AssistRules) {
    FIELDS(fineTunerAddends, lossOptimizerBirdsPerCheckpoint, lossOptimizerAddend);
}

std::optional<LevelModificationData> AssistRules::FineTuningOf(const std::string& levelName,
                                                               LevelDifficulty difficulty) const {
    // A difficulty without an entry gets no tuning, rather than an addend of 0.
    const auto addend = fineTunerAddends.find(difficulty);
    if (addend == fineTunerAddends.end()) return std::nullopt;
    return LevelModificationData{.levelId = levelName, .fineTunerAddend = addend->second};
}

std::optional<LossOptimizerManager::LevelConfig> AssistRules::LossOptimizingOf(const std::string& levelName,
                                                                               int checkpointCount) const {
    LossOptimizerManager::LevelConfig level{.levelName = levelName, .configs = {}};
    // The first and last checkpoints are left out, so a level needs at least three. With 4
    // checkpoints and 3 birds for each, checkpoint 1 gets a cut-off of 9 and checkpoint 2 one of
    // 6.
    for (int index = 1; index < checkpointCount - 1; ++index) {
        level.configs.push_back({.checkpointNumber = index,
                                 .cutOffPoint = (checkpointCount - index) * lossOptimizerBirdsPerCheckpoint,
                                 .initialInstigatorDamage = lossOptimizerAddend});
    }
    return level.configs.empty() ? std::nullopt : std::optional(level);
}
