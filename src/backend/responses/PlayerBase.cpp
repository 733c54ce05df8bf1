/*
 * Names the JSON keys of the player data that leaderboard entries build upon.
 */
#include "backend/responses/PlayerBase.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PlayerBase) {
    type.Field("tag", &Self::Tag).Field("nick", &Self::Nick).Field("avatar", &Self::Avatar);
}
