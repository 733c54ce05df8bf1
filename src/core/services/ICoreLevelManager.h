#pragma once

#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"

// What the rest of the game reads of the level being played: its series, and how hard a saga level is.
class ICoreLevelManager {
public:
    virtual ~ICoreLevelManager() = default;
    virtual ::LevelType LevelType() const = 0;
    virtual LevelDifficultyTag GetLevelDifficultyTag(int levelNumber) const = 0;
};
