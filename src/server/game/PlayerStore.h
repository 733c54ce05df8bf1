#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/game/PlayerRecord.h"

namespace Server {

class Database;

// The game server's records, by the backend's player id. A record goes when its player is deleted.
class PlayerStore {
public:
    explicit PlayerStore(Database& database);

    std::optional<PlayerRecord> Find(const std::string& playerId) const;
    void Save(const std::string& playerId, const PlayerRecord& record);
    void Remove(const std::string& playerId);

    // What the player's user values may hold, beside what every other player's hold, within that many bytes in all.
    std::int64_t UserValueRoom(const std::string& playerId, std::int64_t budget) const;

private:
    void SaveStanding(const std::string& playerId, const PlayerRecord& record);
    void KeepUserValueTotal();

    Database& m_database;
};

} // namespace Server
