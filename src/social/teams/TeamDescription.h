#pragma once

#include <string>

// A team's description as its page shows it. The teams that the game's server starts with describe themselves in
// English, in words that the game knows: those are shown in the player's language. What a player wrote is shown as it
// was written.
std::string ShownTeamDescription(const std::string& description);
