#pragma once

#include "engine/reflect/Described.h"

#include <vector>

// Avatars that the configuration gives to every new installation, and the one to wear.
struct CustomAvatarConfig {
    DESCRIBED(CustomAvatarConfig)

    std::vector<int> unlockAvatarIds;
    int defaultAvatarId = 0;
};
