#include "server/cloud/Telemetry.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/JsonScan.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {
namespace {

// Each player's newest, so that no one player's flood pushes out what the others sent, and within a size however
// large each one is. The newest log is kept whole, as large as a request may be.
constexpr std::int64_t EventsKept = 5000;
constexpr std::int64_t EventBytesKept = 4 << 20;
constexpr std::int64_t LogsKept = 20;
constexpr std::int64_t LogBytesKept = 16 << 20;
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
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS push_devices (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, type TEXT NOT NULL))");

    host.AddCloudRoute("POST", "analytics/1", "events", std::bind_front(&Telemetry::TakeEvents, this));
    host.AddCloudRoute("POST", "gamelogs/1", "player/logs", std::bind_front(&Telemetry::TakeLog, this));
    AddPushRoutes();
    host.controls.Add("events [NAME]", std::bind_front(&Telemetry::ListEvents, this));
    host.controls.Add("game-logs", std::bind_front(&Telemetry::ListLogs, this));
    host.controls.Add("push-devices", std::bind_front(&Telemetry::ListPushDevices, this));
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
    m_host.database.Run(
        "DELETE FROM game_logs WHERE id IN (SELECT id FROM (SELECT id, SUM(length(body)) OVER (ORDER BY id DESC) - "
        "length(body) AS newer FROM game_logs WHERE player = ?1) WHERE newer >= ?2)",
        {playerId, LogBytesKept});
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
