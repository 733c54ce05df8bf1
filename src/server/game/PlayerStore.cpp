#include "server/game/PlayerStore.h"

#include "engine/reflect/Serialize.h"
#include "server/store/Database.h"

namespace Server {

PlayerStore::PlayerStore(Database& database) : m_database(database) {
    database.Run(R"(CREATE TABLE IF NOT EXISTS player_records (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, record TEXT NOT NULL))");
    // What the leaderboards show of each player, kept beside the record so that a board need not read every record.
    database.Run(R"(CREATE TABLE IF NOT EXISTS player_standings (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, tag TEXT NOT NULL, nick TEXT NOT NULL,
        avatar INTEGER NOT NULL, saga_level INTEGER NOT NULL))");
    // Teams name their members and those who ask to join by tag, and look each one up on every answer.
    database.Run("CREATE INDEX IF NOT EXISTS player_standings_of_tag ON player_standings (tag)");
    // The boards list the best of them, and count those before a player.
    database.Run("CREATE INDEX IF NOT EXISTS player_standings_by_rank ON player_standings (saga_level DESC, tag)");
    // Records kept before there were standings have theirs written once.
    for (const Row& row : database.Run("SELECT player, record FROM player_records "
                                       "WHERE player NOT IN (SELECT player FROM player_standings)")) {
        if (const auto record = TryFromJsonText<PlayerRecord>(row.Text(1))) SaveStanding(row.Text(0), *record);
    }
}

std::optional<PlayerRecord> PlayerStore::Find(const std::string& playerId) const {
    const auto row = m_database.First("SELECT record FROM player_records WHERE player = ?", {playerId});
    if (!row) return std::nullopt;
    return FromJsonText<PlayerRecord>(row->Text(0));
}

void PlayerStore::Save(const std::string& playerId, const PlayerRecord& record) {
    m_database.Run("INSERT OR REPLACE INTO player_records (player, record) VALUES (?, ?)",
                   {playerId, ToJsonText(record)});
    SaveStanding(playerId, record);
}

void PlayerStore::Remove(const std::string& playerId) {
    m_database.Run("DELETE FROM player_records WHERE player = ?", {playerId});
    m_database.Run("DELETE FROM player_standings WHERE player = ?", {playerId});
}

void PlayerStore::SaveStanding(const std::string& playerId, const PlayerRecord& record) {
    m_database.Run("INSERT OR REPLACE INTO player_standings VALUES (?, ?, ?, ?, ?)",
                   {playerId, record.tag, record.nick, record.avatar, record.economy.inventory.SagaLevel()});
}

} // namespace Server
