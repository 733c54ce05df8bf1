#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

enum class TapToSpeedupMode { Disabled, DoubleTap, TripleTap };
ENUM_NAMES(TapToSpeedupMode, Disabled, DoubleTap, TripleTap)

// Within the core game parameters.
struct TapToSpeedupConfig {
    DESCRIBED(TapToSpeedupConfig)

    TapToSpeedupMode mode = TapToSpeedupMode::Disabled;
    float speedUpTimeScale = 0;
    // The longest gap between two taps of a series.
    float tapTimeWindowMs = 0;
    float durationSeconds = 0;
};
