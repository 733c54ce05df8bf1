#include "server/game/PlayerStore.h"

#include "engine/reflect/Serialize.h"
#include "server/store/Database.h"

namespace Server {

PlayerStore::PlayerStore(Database& database) : m_database(database) {
    database.Run(R"(CREATE TABLE IF NOT EXISTS player_records (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, record TEXT NOT NULL))");
}

std::optional<PlayerRecord> PlayerStore::Find(const std::string& playerId) const {
    const auto row = m_database.First("SELECT record FROM player_records WHERE player = ?", {playerId});
    if (!row) return std::nullopt;
    return FromJsonText<PlayerRecord>(row->Text(0));
}

void PlayerStore::Save(const std::string& playerId, const PlayerRecord& record) {
    m_database.Run("INSERT OR REPLACE INTO player_records (player, record) VALUES (?, ?)",
                   {playerId, ToJsonText(record)});
}

void PlayerStore::Remove(const std::string& playerId) {
    m_database.Run("DELETE FROM player_records WHERE player = ?", {playerId});
}

} // namespace Server
