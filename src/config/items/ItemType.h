#pragma once

#include "engine/reflect/Enum.h"

// The kinds of inventory item.
enum class ItemType { Currency, PowerUp, Progress, ChestToken, Avatar, PreLevelBooster, Timed };
ENUM_NAMES(ItemType, Currency, PowerUp, Progress, ChestToken, Avatar, PreLevelBooster, Timed)
