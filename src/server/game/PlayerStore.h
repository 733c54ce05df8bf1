#pragma once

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

private:
    void SaveStanding(const std::string& playerId, const PlayerRecord& record);

    Database& m_database;
};

} // namespace Server
