#pragma once

#include "engine/reflect/Described.h"

#include <string>

// Another player, as leaderboards and member lists show them.
struct PlayerBase {
    DESCRIBED(PlayerBase)

    std::string Tag;
    std::string Nick;
    int Avatar = 0;
};
