#pragma once

#include "engine/reflect/Enum.h"

// The boosters that are used inside a level.
enum class BoosterType { None, ChillingWind, DucklingRain, FlowerSprout };
ENUM_NAMES(BoosterType, None, ChillingWind, DucklingRain, FlowerSprout)
