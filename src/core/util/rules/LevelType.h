#pragma once

#include "engine/reflect/Enum.h"

// Which series a level is played in. The save file stores the numbers.
enum class LevelType { EditorMode = -1, Saga = 0, EndGameEvent = 1, SLT = 2 };
ENUM_NAMES(LevelType, EditorMode, Saga, EndGameEvent, SLT)
