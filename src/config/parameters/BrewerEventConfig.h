#pragma once

#include "config/items/BoosterType.h"
#include "engine/reflect/Described.h"

// The brewer's part of the meta game parameters. The game reads only the switch; the rest is for the server.
struct BrewerEventConfig {
    DESCRIBED(BrewerEventConfig)

    struct BoosterInfo {
        DESCRIBED(BoosterInfo)

        BoosterType id{};
        int amount = 0;
    };

    bool enabled = false;
    int requiredSagaLevel = 0;
    std::vector<BoosterInfo> powerUps;
    int unlockTime = 0;
};
