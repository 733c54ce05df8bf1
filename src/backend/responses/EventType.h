#pragma once

#include "engine/reflect/Enum.h"

// The kinds of live event, by the game server's names.
enum class EventType {
    END_GAME,
    COLLECTION,
    BONFIRE,
    SHOP,
    SINGLE_PLAYER,
    SLT,
    TEAM_VS_TEAM,
    SEASONAL_OFFER,
    RACE_EVENT
};
ENUM_NAMES(EventType, END_GAME, COLLECTION, BONFIRE, SHOP, SINGLE_PLAYER, SLT, TEAM_VS_TEAM, SEASONAL_OFFER, RACE_EVENT)
