#pragma once

#include <cstdint>

class Json;

namespace Server {
struct PlayerRecord;
}

// The daily reward's calendar. A player who comes on the server's next day moves on one day, and one who misses a day,
// or has had the last, starts again at the first. Each day opens a period of bonus experience as long as its minutes,
// and leaves its items in a bundle. A day begins at `unlockHourOfDay`, UTC.
namespace Server::SunflowerDays {

void Advance(PlayerRecord& player, const Json& config, std::int64_t now);

} // namespace Server::SunflowerDays
