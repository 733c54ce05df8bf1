#pragma once

#include "engine/reflect/Described.h"

#include <string>

// A text id in authored data, written as the bare id. The asset check looks it up.
struct LocalizationKey {
    DESCRIBED(LocalizationKey)

    std::string Value;
};
