#pragma once

#include "engine/reflect/Enum.h"

namespace TvT {

// A side in a team-vs-team round. The server sends it as its number.
enum class Team { Undefined, TeamA, TeamB };
ENUM_NAMES(Team, Undefined, TeamA, TeamB)

} // namespace TvT
