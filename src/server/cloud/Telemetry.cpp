#include "server/cloud/Telemetry.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/JsonScan.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {
namespace {

// Each player's newest, so that no one player's flood pushes out what the others sent, and within a size however
// large each one is. The newest log is kept whole, as large as a request may be; the setting bounds the rest.
constexpr std::int64_t EventsKept = 5000;
constexpr std::int64_t EventBytesKept = 4 << 20;
constexpr std::int64_t LogsKept = 20;
// The game sends those waiting, at most 500, at once. Far more in one request would hold up every other player for as
// long as they take, and so they are told from the first ones past them, before the rest is read.
constexpr std::size_t MostEventsInARequest = 1000;
// The kind of push service, such as "FCM".
constexpr std::size_t LongestDeviceType = 32;

} // namespace

Telemetry::Telemetry(Host& host, Accounts& accounts) : m_host(host), m_accounts(accounts) {
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS analytics_events (
        id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        name TEXT NOT NULL, parameters TEXT NOT NULL))");
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS game_logs (
        id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, body TEXT NOT NULL))");
    host.database.Run("CREATE INDEX IF NOT EXISTS analytics_events_of_player ON analytics_events (player, id)");
    host.database.Run("CREATE INDEX IF NOT EXISTS game_logs_of_player ON game_logs (player, id)");
    KeepTotals();
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS push_devices (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, type TEXT NOT NULL))");

    host.AddCloudRoute("POST", "analytics/1", "events", std::bind_front(&Telemetry::TakeEvents, this));
    host.AddCloudRoute("POST", "gamelogs/1", "player/logs", std::bind_front(&Telemetry::TakeLog, this));
    AddPushRoutes();
    host.controls.Add("events [NAME]", std::bind_front(&Telemetry::ListEvents, this));
    host.controls.Add("game-logs", std::bind_front(&Telemetry::ListLogs, this));
    host.controls.Add("push-devices", std::bind_front(&Telemetry::ListPushDevices, this));
}

// What the game logs and the analytics events of everyone hold, kept up to date by the database itself, also as a
// deleted account takes its own along. A table of before these were kept is counted once.
void Telemetry::KeepTotals() {
    Database& database = m_host.database;
    database.Run("CREATE TABLE IF NOT EXISTS telemetry_bytes (kind TEXT PRIMARY KEY, bytes INTEGER NOT NULL)");
    database.Run(
        "INSERT OR IGNORE INTO telemetry_bytes SELECT 'logs', COALESCE(SUM(length(CAST(body AS BLOB))), 0) FROM "
        "game_logs WHERE NOT EXISTS (SELECT 1 FROM telemetry_bytes WHERE kind = 'logs')");
    database.Run(
        "INSERT OR IGNORE INTO telemetry_bytes SELECT 'events', COALESCE(SUM(length(CAST(name AS BLOB)) + "
        "length(CAST(parameters AS BLOB))), 0) FROM analytics_events WHERE NOT EXISTS (SELECT 1 FROM telemetry_bytes "
        "WHERE kind = 'events')");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS game_log_added AFTER INSERT ON game_logs BEGIN
        UPDATE telemetry_bytes SET bytes = bytes + length(CAST(NEW.body AS BLOB)) WHERE kind = 'logs';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS game_log_gone AFTER DELETE ON game_logs BEGIN
        UPDATE telemetry_bytes SET bytes = bytes - length(CAST(OLD.body AS BLOB)) WHERE kind = 'logs';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS analytics_event_added AFTER INSERT ON analytics_events BEGIN
        UPDATE telemetry_bytes SET bytes = bytes + length(CAST(NEW.name AS BLOB)) + length(CAST(NEW.parameters AS BLOB))
            WHERE kind = 'events';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS analytics_event_gone AFTER DELETE ON analytics_events BEGIN
        UPDATE telemetry_bytes SET bytes = bytes - length(CAST(OLD.name AS BLOB)) - length(CAST(OLD.parameters AS BLOB))
            WHERE kind = 'events';
    END)");
}

// Past the whole server's budget of a kind, the oldest of anyone's go first, a few at a time.
void Telemetry::KeepWithin(const char* kind, double megabytes) {
    const auto budget = static_cast<std::int64_t>(megabytes * (1 << 20));
    Database& database = m_host.database;
    const auto total = [&] {
        return database.First("SELECT bytes FROM telemetry_bytes WHERE kind = ?", {kind})->Int(0);
    };
    while (total() > budget) {
        const bool isLogs = std::string_view(kind) == "logs";
        const auto removed = isLogs ? database.Run(
                                          "DELETE FROM game_logs WHERE id IN (SELECT id FROM game_logs ORDER BY id "
                                          "LIMIT 1) RETURNING id")
                                    : database.Run(
                                          "DELETE FROM analytics_events WHERE id IN (SELECT id FROM "
                                          "analytics_events ORDER BY id LIMIT 100) RETURNING id");
        if (removed.empty()) break;
    }
}

Response Telemetry::TakeEvents(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    if (JsonScan::HasMoreItemsThan(request.body, "events", MostEventsInARequest)) {
        throw Refusal(Status::PayloadTooLarge, "TooManyEvents");
    }
    const Json body = request.BodyObject();
    for (const Json& event : body.At("events").Items()) {
        m_host.database.Run("INSERT INTO analytics_events (player, name, parameters) VALUES (?, ?, ?)",
                            {playerId, event.At("name").AsString(), event["parameters"].Dump()});
    }
    m_host.database.Run(
        "DELETE FROM analytics_events WHERE player = ?1 AND id <= "
        "(SELECT id FROM analytics_events WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {playerId, EventsKept});
    m_host.database.Run(
        "DELETE FROM analytics_events WHERE id IN (SELECT id FROM (SELECT id, SUM(length(name) + length(parameters)) "
        "OVER (ORDER BY id DESC) AS kept FROM analytics_events WHERE player = ?1) WHERE kept > ?2)",
        {playerId, EventBytesKept});
    KeepWithin("events", m_host.Limits().analyticsMegabytes);
    return Response::Done();
}

Response Telemetry::TakeLog(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const std::int64_t id = m_host.database
                                .First("INSERT INTO game_logs (player, body) VALUES (?, ?) RETURNING id",
                                       {playerId, request.BodyObject().Dump()})
                                ->Int(0);
    m_host.database.Run(
        "DELETE FROM game_logs WHERE player = ?1 AND id <= "
        "(SELECT id FROM game_logs WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {playerId, LogsKept});
    const auto accountBytes = static_cast<std::int64_t>(m_host.Limits().accountLogMegabytes * (1 << 20));
    m_host.database.Run(
        "DELETE FROM game_logs WHERE id IN (SELECT id FROM (SELECT id, SUM(length(CAST(body AS BLOB))) OVER (ORDER BY "
        "id DESC) AS kept FROM game_logs WHERE player = ?1) WHERE kept > ?2 AND id <> ?3)",
        {playerId, accountBytes, id});
    KeepWithin("logs", m_host.Limits().gameLogMegabytes);
    return Response::Of(Json::Object({{"id", id}}));
}

// No push message is ever sent from here, so the device's message token is not kept.
void Telemetry::AddPushRoutes() {
    m_host.AddCloudRoute("POST", "push2/1", "devices/register", [this](const Request& request) {
        const std::string playerId = m_accounts.Authenticate(request);
        const std::string type = request.BodyObject().At("type").AsString();
        if (type.empty() || type.size() > LongestDeviceType) throw Refusal(Status::BadRequest, "InvalidParameters");
        m_host.database.Run("INSERT OR REPLACE INTO push_devices VALUES (?, ?)", {playerId, type});
        return Response::Done();
    });
    m_host.AddCloudRoute("POST", "push2/1", "devices/unregister", [this](const Request& request) {
        m_host.database.Run("DELETE FROM push_devices WHERE player = ?", {m_accounts.Authenticate(request)});
        return Response::Done();
    });
    m_host.AddCloudRoute("POST", "push2/2", "campaigns/{campaign}/feedback", [this](const Request& request) {
        m_accounts.Authenticate(request);
        return Response::Done();
    });
}

// Each registered player with the kind of device, one a line.
std::string Telemetry::ListPushDevices(const Controls::Arguments&) const {
    std::string lines;
    for (const Row& device : m_host.database.Run("SELECT player, type FROM push_devices ORDER BY player", {}))
        lines += device.Text(0) + " " + device.Text(1) + "\n";
    return lines;
}

std::string Telemetry::ListEvents(const Controls::Arguments& arguments) const {
    std::string lines;
    for (const Row& event :
         m_host.database.Run("SELECT name, parameters FROM analytics_events WHERE ?1 IN ('', name) ORDER BY id",
                             {arguments.empty() ? "" : arguments[0]})) {
        lines += event.Text(0) + " " + event.Text(1) + "\n";
    }
    return lines;
}

std::string Telemetry::ListLogs(const Controls::Arguments& /*arguments*/) const {
    std::string lines;
    for (const Row& log : m_host.database.Run("SELECT id, body FROM game_logs ORDER BY id")) {
        lines += ToText(log.Int(0)) + " " + log.Text(1) + "\n";
    }
    return lines;
}

} // namespace Server
