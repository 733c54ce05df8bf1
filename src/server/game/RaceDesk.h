#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/responses/RaceEventResponse.h"
#include "engine/base/Json.h"

namespace Server {

struct PlayerRecord;

// The races of the build's "raceEvents.json". One follows another, as a new event every "everyDays", so that there is
// always one to join. The server keeps each player's progress, counts the levels won while a tier's race runs, places
// the player when the tier is concluded and grants the reward of the first three places.
class RaceDesk {
public:
    explicit RaceDesk(const Json& document);

    // The race running now, and the one before while the player has progress in it.
    std::vector<std::shared_ptr<RaceEventResponse>> ListFor(const PlayerRecord& player, std::int64_t now) const;

    // Each gives why it refuses, or nothing.
    std::string Join(PlayerRecord& player, const std::string& eventId, std::int64_t now) const;
    std::string StartTier(PlayerRecord& player, const std::string& eventId, std::int64_t now) const;
    std::string ConcludeTier(PlayerRecord& player, const std::string& eventId, std::int64_t now) const;
    // A won level moves the player on in every tier whose race still runs.
    void OnLevelWon(PlayerRecord& player, std::int64_t now) const;
    // Forgets the progress in races that are no longer listed, and so can no longer be played or concluded.
    void Tidy(PlayerRecord& player, std::int64_t now) const;

private:
    std::int64_t RoundAt(std::int64_t time) const { return time / m_period; }
    RaceEventResponse EventOfRound(std::int64_t round) const;
    // The race of that id that the player may still act in, with the player's progress.
    std::optional<RaceEventResponse> Find(const PlayerRecord& player, const std::string& eventId,
                                          std::int64_t now) const;
    std::vector<RaceEventMember> DrawOpponents(const PlayerRecord& player, const std::string& eventId, int tier) const;

    std::int64_t m_period = 0;
    std::string m_idPrefix;
    int m_unlimitedLivesMinutes = 0;
    RaceEventResponse m_template;
    std::vector<RaceEventMember> m_opponents;
};

} // namespace Server
