#pragma once

#include "engine/reflect/Enum.h"

// Where the player is: on the map and its menus (Meta) or in a level (Core).
enum class GlobalState { None, Meta, Core };
ENUM_NAMES(GlobalState, None, Meta, Core)
