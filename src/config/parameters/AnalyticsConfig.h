#pragma once

#include "engine/reflect/Described.h"

// Without this record, interface actions are tracked.
struct AnalyticsConfig {
    DESCRIBED(AnalyticsConfig)

    bool trackUiActions = false;
};
