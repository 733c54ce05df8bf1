#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"

// The server's balancing of one level.
struct LevelModificationData {
    DESCRIBED(LevelModificationData)

    std::string levelId;
    int movesModification = 0;
    int64_t timestamp = 0;
    float fineTunerAddend = 0;
};

// The file "levelModifications.json". It applies only to the set of levels with that tag.
struct LevelBalancer {
    DESCRIBED(LevelBalancer)

    using LevelModificationData = ::LevelModificationData;

    std::string levelTag;
    std::vector<LevelModificationData> modifications;
};
