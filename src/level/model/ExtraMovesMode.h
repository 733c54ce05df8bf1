#pragma once

#include "engine/reflect/Enum.h"

// How extra moves are placed in a checkpoint.
enum class ExtraMovesMode { None = -1, Passive = 0, Active = 1 };
ENUM_NAMES(ExtraMovesMode, None, Passive, Active)
