#pragma once

#include "engine/reflect/Enum.h"

// How hard a level is, as the assists see it.
enum class LevelDifficulty { VeryEasy, Easy, Average, Tough, Hard, Extreme };
ENUM_NAMES(LevelDifficulty, VeryEasy, Easy, Average, Tough, Hard, Extreme)

// How hard the player is told that it is.
enum class LevelDifficultyTag { None = -1, Normal, Hard, Extreme };
ENUM_NAMES(LevelDifficultyTag, None, Normal, Hard, Extreme)
