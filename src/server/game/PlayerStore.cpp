#include "server/game/PlayerStore.h"

#include "engine/reflect/Serialize.h"
#include "server/game/OperationRunner.h"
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
    KeepUserValueTotal();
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
    m_database.Run(
        "INSERT INTO user_value_bytes (player, bytes) VALUES (?1, ?2) ON CONFLICT (player) DO UPDATE SET bytes = ?2 "
        "WHERE bytes <> ?2",
        {playerId, OperationRunner::BytesOf(record.userData)});
}

void PlayerStore::Remove(const std::string& playerId) {
    m_database.Run("DELETE FROM player_records WHERE player = ?", {playerId});
    m_database.Run("DELETE FROM player_standings WHERE player = ?", {playerId});
    m_database.Run("DELETE FROM user_value_bytes WHERE player = ?", {playerId});
}

std::int64_t PlayerStore::UserValueRoom(const std::string& playerId, std::int64_t budget) const {
    const std::int64_t total = m_database.First("SELECT bytes FROM store_bytes WHERE kind = 'values'")->Int(0);
    const auto own = m_database.First("SELECT bytes FROM user_value_bytes WHERE player = ?", {playerId});
    return budget - (total - (own ? own->Int(0) : 0));
}

// What the user values of every player hold, by player and in all, kept up to date by the database itself, also as a
// deleted account takes its own along. Records of before are counted once.
void PlayerStore::KeepUserValueTotal() {
    Database& database = m_database;
    database.Run("CREATE TABLE IF NOT EXISTS store_bytes (kind TEXT PRIMARY KEY, bytes INTEGER NOT NULL)");
    database.Run(R"(CREATE TABLE IF NOT EXISTS user_value_bytes (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, bytes INTEGER NOT NULL))");
    database.Run(
        "INSERT OR REPLACE INTO user_value_bytes SELECT player, (SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + "
        "length(CAST(value AS BLOB))), 0) FROM json_each(record, '$.userData')) FROM player_records WHERE NOT EXISTS "
        "(SELECT 1 FROM store_bytes WHERE kind = 'values')");
    database.Run(
        "INSERT OR IGNORE INTO store_bytes SELECT 'values', COALESCE(SUM(bytes), 0) FROM user_value_bytes WHERE NOT "
        "EXISTS (SELECT 1 FROM store_bytes WHERE kind = 'values')");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS user_value_bytes_added AFTER INSERT ON user_value_bytes BEGIN
        UPDATE store_bytes SET bytes = bytes + NEW.bytes WHERE kind = 'values';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS user_value_bytes_changed AFTER UPDATE ON user_value_bytes BEGIN
        UPDATE store_bytes SET bytes = bytes - OLD.bytes + NEW.bytes WHERE kind = 'values';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS user_value_bytes_gone AFTER DELETE ON user_value_bytes BEGIN
        UPDATE store_bytes SET bytes = bytes - OLD.bytes WHERE kind = 'values';
    END)");
}

void PlayerStore::SaveStanding(const std::string& playerId, const PlayerRecord& record) {
    m_database.Run("INSERT OR REPLACE INTO player_standings VALUES (?, ?, ?, ?, ?)",
                   {playerId, record.tag, record.nick, record.avatar, record.economy.inventory.SagaLevel()});
}

} // namespace Server
