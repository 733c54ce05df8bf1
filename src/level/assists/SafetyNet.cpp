/*
 * Picks an addend from the table for the level's difficulty by number of tries, then trims it to
 * the room the cap leaves beside the fine tuner's addend. The member overload finds the config for
 * the level type and hands it to the static one, which does the arithmetic without any injected
 * state.
 */
#include "level/assists/SafetyNet.h"

#include "config/parameters/MetaGameParameters.h"
#include "config/parameters/SafetyNetConfig.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"
#include "engine/reflect/Describe.h"

namespace {

// None for a difficulty that the downloaded metadata made up.
std::vector<float> GetAddendsForDifficulty(const SafetyNetConfig& config, LevelDifficulty difficulty) {
    // The order must match the numeric values of LevelDifficulty, which serve as the index.
    const std::array tables{&config.m_veryEasy, &config.m_easy, &config.m_average,
                            &config.m_tough,    &config.m_hard, &config.m_extreme};
    // A negative value turns into a huge index and fails the bounds check as well.
    const auto index = static_cast<std::size_t>(difficulty);
    return index < tables.size() ? *tables[index] : std::vector<float>();
}

} // namespace

DESCRIBE(SafetyNet) {
    INJECTS(m_parameters);
}

std::optional<SafetyNetConfig> SafetyNet::GetSafetyNetConfig(LevelType levelType) const {
    if (levelType == LevelType::Saga) {
        return m_parameters->Data().safetyNet;
    }
    return levelType == LevelType::EndGameEvent ? m_parameters->Data().eocSafetyNet : std::nullopt;
}

std::optional<float> SafetyNet::TryGetAddend(LevelDifficulty difficulty, LevelType levelType, int tryCount,
                                             float fineTunerAddend) const {
    const std::optional<SafetyNetConfig> config = GetSafetyNetConfig(levelType);
    return config ? TryGetAddend(*config, difficulty, tryCount, fineTunerAddend) : std::nullopt;
}

std::optional<float> SafetyNet::TryGetAddend(const SafetyNetConfig& config, LevelDifficulty difficulty, int tryCount,
                                             float fineTunerAddend) {
    const std::vector<float> addends = GetAddendsForDifficulty(config, difficulty);
    if (!config.Enabled() || tryCount < 0 || addends.empty()) {
        return std::nullopt;
    }
    // Tries past the end of the table reuse its last entry: with 3 addends, try 7 reads index 2.
    const float addend = addends[std::min<std::size_t>(tryCount, addends.size() - 1)];
    // With a cap of 10 and a fine tuner addend of 8, an addend of 5 becomes 2. The inner max keeps
    // the upper bound from falling below 0, for which std::clamp is undefined.
    return std::clamp(addend, 0.0f, std::max(config.SafetyNetCap() - fineTunerAddend, 0.0f));
}
