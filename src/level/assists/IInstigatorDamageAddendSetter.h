#pragma once

#include "engine/base/Ref.h"
#include "level/assists/InstigatorDamageAddend.h"

#include <vector>

class LevelObject;
enum class LevelDifficulty;
enum class LevelType;

// Hands the assists' addends to the breakable blocks among some level objects.
class IInstigatorDamageAddendSetter {
public:
    using LevelObjects = std::vector<Ref<LevelObject>>;

    virtual ~IInstigatorDamageAddendSetter() = default;

    // The fine tuner's and the safety net's; all 0 when the level has none.
    virtual InstigatorDamageAddend AssignedAddends() const = 0;
    virtual float CurrentLossOptimizerAddend() const = 0;

    // Once, when the level has been built.
    virtual void TrySetInstigatorDamageAddend(const std::string& levelName, LevelDifficulty difficulty,
                                              LevelType levelType, int tryCount, const LevelObjects& objects) = 0;
    // When a checkpoint starts, for its own objects.
    virtual void TrySetLossOptimizerDamageAddend(const std::string& levelName, int checkpointIndex, int birdsLeft,
                                                 const LevelObjects& objects) = 0;
};
