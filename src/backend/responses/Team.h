#pragma once

#include "engine/reflect/Enum.h"

namespace TvT {

// A side in a team-vs-team round: the first or the second answer to its question. The server sends it as its number.
enum class Team { Undefined, TeamA, TeamB };
ENUM_NAMES(Team, Undefined, TeamA, TeamB)

} // namespace TvT

namespace TeamEnumExt {

// Any other value stays as it is.
inline TvT::Team GetOpponentTeam(TvT::Team team) {
    switch (team) {
        case TvT::Team::TeamA: return TvT::Team::TeamB;
        case TvT::Team::TeamB: return TvT::Team::TeamA;
        default: return team;
    }
}

} // namespace TeamEnumExt
