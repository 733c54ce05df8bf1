#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/responses/SinglePlayerEventResponse.h"

class Json;

namespace Server {

struct GameConfig;
struct PlayerRecord;

// The SLT event as the game server runs it. Events follow one another on the calendar; the client draws each one's set
// of levels, and the server counts the levels won and the sets finished, holds the lives, and grants the chests. A new
// event starts the set again, with full lives, and after a big chest the count of sets too.
namespace SltEvents {

// The one running and the next.
std::vector<SinglePlayerEventResponse> Listed(const Json& calendar, std::int64_t now);

// Moves the player on to the running event, and gives back the lives that are due.
void Advance(PlayerRecord& player, const GameConfig& config, std::int64_t now);

// Each is false, and changes nothing, for what the rules do not allow.
// Every start of one of the event's levels joins it, for a life.
bool Join(PlayerRecord& player, const GameConfig& config, const std::string& eventId, std::int64_t now);
// A won level counts only once a join has started it; `level` counts from 0.
bool CompleteLevel(PlayerRecord& player, const GameConfig& config, const std::string& eventId, int level);

// A lost level spends its join.
void LoseLevel(PlayerRecord& player, const std::string& eventId);

} // namespace SltEvents

} // namespace Server
