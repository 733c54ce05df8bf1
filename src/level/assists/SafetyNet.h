#pragma once

#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <optional>

class MetaGameParameters;
enum class LevelDifficulty;
enum class LevelType;
struct SafetyNetConfig;

// The addend for a player who keeps failing, from tables by difficulty and number of tries. Together with the fine
// tuner's it stays under a cap.
class SafetyNet : public Object {
    DESCRIBED(SafetyNet, Object)

public:
    static std::optional<float> TryGetAddend(const SafetyNetConfig& config, LevelDifficulty difficulty, int tryCount,
                                             float fineTunerAddend);
    std::optional<float> TryGetAddend(LevelDifficulty difficulty, LevelType levelType, int tryCount,
                                      float fineTunerAddend) const;

private:
    std::optional<SafetyNetConfig> GetSafetyNetConfig(LevelType levelType) const;

    Inject<MetaGameParameters> m_parameters;
};
