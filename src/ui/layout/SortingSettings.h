#pragma once

#include "engine/reflect/Described.h"

#include <string>

// A place in the painting order, authored as ["Popups", 2].
struct SortingSettings {
    DESCRIBED(SortingSettings)

    std::string layer = "Default";
    int order = 0;
};
