/*
 * Takes players' support requests over HTTP, stores each with the network it came from, and lists
 * them back with the answers. A new request passes its checks before anything is stored, and older
 * ones are then deleted to keep to the player's count and the server's byte budget. Triggers set
 * up by the constructor measure the rows as they come and go, both for one total and for the
 * shares that m_shares works with. The same byte formula stands in the first counts, the triggers
 * and the deleting query, so a change to one belongs in all.
 */
#include "server/cloud/SupportDesk.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {
namespace {

constexpr const char* Service = "support/1";

// The limit is in bytes, not characters: 4000 leaves room for 4000 ASCII letters but 1333
// characters of three bytes. Empty text passes, so a caller that needs words must test for them
// itself.
std::string CheckedText(const Json& value, std::size_t longest) {
    const std::string text = value.StringOr("");
    if (!Utf8::IsValid(text) || text.size() > longest) throw Refusal(Status::BadRequest, "InvalidParameters");
    return text;
}

} // namespace

SupportDesk::SupportDesk(Host& host, Accounts& accounts)
    : m_host(host), m_accounts(accounts), m_shares(host.database, "support") {
    // Each with the network that it came from.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS support_requests (
        id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        subject TEXT NOT NULL, description TEXT NOT NULL, fields TEXT NOT NULL, created INTEGER NOT NULL,
        network TEXT NOT NULL DEFAULT ''))");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so one without the column gets
    // it here. SQLite adds a NOT NULL column only with a default, which the rows already there
    // then share as their network.
    if (!host.database.First("SELECT 1 FROM pragma_table_info('support_requests') WHERE name = 'network'")) {
        host.database.Run("ALTER TABLE support_requests ADD COLUMN network TEXT NOT NULL DEFAULT ''");
    }
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS support_comments (
        id INTEGER PRIMARY KEY, request INTEGER NOT NULL REFERENCES support_requests(id) ON DELETE CASCADE,
        body TEXT NOT NULL, created INTEGER NOT NULL))");
    // A player's requests are listed, and the oldest put away, among those of every player.
    host.database.Run("CREATE INDEX IF NOT EXISTS support_requests_of_player ON support_requests (player, id)");
    // Has to follow the column check above, since the shares are counted by network.
    KeepTotal();
    host.AddCloudRoute("GET", Service, "requests", std::bind_front(&SupportDesk::Requests, this));
    host.AddCloudRoute("POST", Service, "requests", std::bind_front(&SupportDesk::CreateRequest, this));
    host.controls.Add("support-answer TEXT", std::bind_front(&SupportDesk::Answer, this));
    host.controls.Add("support-requests", std::bind_front(&SupportDesk::List, this));
}

// Only the player's own requests, each with its comments.
Response SupportDesk::Requests(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    Json requests = Json::Array();
    for (const Row& row : m_host.database.Run(
             "SELECT id, subject, description, created FROM support_requests WHERE player = ? ORDER BY id",
             {playerId})) {
        Json comments = Json::Array();
        for (const Row& comment : m_host.database.Run(
                 "SELECT body, created FROM support_comments WHERE request = ? ORDER BY id", {row.Int(0)})) {
            comments.Items().push_back(Json::Object({{"body", comment.Text(0)}, {"created", comment.Int(1)}}));
        }
        // Counted while comments still holds its items, as it is moved into the answer below.
        const std::int64_t count = static_cast<std::int64_t>(comments.Items().size());
        requests.Items().push_back(Json::Object({{"id", row.Int(0)},
                                                 {"subject", row.Text(1)},
                                                 {"description", row.Text(2)},
                                                 {"created", row.Int(3)},
                                                 {"commentCount", count},
                                                 {"comments", std::move(comments)}}));
    }
    return Response::Of(Json::Object({{"requests", std::move(requests)}}));
}

// The deleting query at the end works on a running sum: "before" is the size of the same sender's
// older requests, and a row goes while that is under ?4. With sizes 100, 200 and 300 and ?4 at
// 250, "before" is 0, 100 and 300, so the first two go and free 300 bytes.
Response SupportDesk::CreateRequest(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const Json body = request.BodyObject();
    const std::string description = CheckedText(body["description"], LongestText);
    if (Strings::Trim(description).empty()) throw Refusal(Status::BadRequest, "InvalidParameters");
    const std::string subject = CheckedText(body["subject"], 200);
    Json fields = Json::Object();
    // The size is tested before a field is added, so eight fit and a ninth refuses the whole
    // request. Names and values come to at most 8 * (64 + 4000) = 32512 bytes before the JSON is
    // written.
    for (const auto& [key, value] : body["customFields"].Members()) {
        if (fields.Members().size() >= MostFields) throw Refusal(Status::BadRequest, "InvalidParameters");
        fields.Set(CheckedText(key, LongestFieldName), CheckedText(value, LongestText));
    }
    const std::int64_t id =
        m_host.database
            .First(
                "INSERT INTO support_requests (player, subject, description, fields, created, network) "
                "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                {playerId, subject, description, fields.Dump(), m_host.Now(), NetworkOf(request.peer)})
            ->Int(0);
    // SQLite gives a new row the highest id plus one, so the request just stored counts as the
    // newest and stays. At 51 requests the one with the lowest id goes.
    m_host.database.Run(
        "DELETE FROM support_requests WHERE player = ? AND id NOT IN "
        "(SELECT id FROM support_requests WHERE player = ? ORDER BY id DESC LIMIT ?)",
        {playerId, playerId, MostKeptRequests});
    // Past the whole server's budget, the oldest requests of the biggest senders go first, with their answers.
    m_shares.KeepWithin(static_cast<std::int64_t>(m_host.Limits().supportMegabytes * (1 << 20)),
                        "DELETE FROM support_requests WHERE id IN (SELECT id FROM (SELECT id, SUM(length(CAST(subject "
                        "AS BLOB)) + length(CAST(description AS BLOB)) + length(CAST(fields AS BLOB))) OVER (ORDER BY "
                        "id) - length(CAST(subject AS BLOB)) - length(CAST(description AS BLOB)) - length(CAST(fields "
                        "AS BLOB)) AS before FROM support_requests WHERE player = ?1 AND (?3 = 0 OR network = ?2)) "
                        "WHERE before < ?4) RETURNING id");
    return Response::Of(Json::Object({{"id", id}}));
}

// What the requests of everyone hold, and each sender of them, kept up to date by the database itself, also as a
// deleted account takes its own along. A table of before this was kept is counted once.
void SupportDesk::KeepTotal() {
    Database& database = m_host.database;
    database.Run("CREATE TABLE IF NOT EXISTS store_bytes (kind TEXT PRIMARY KEY, bytes INTEGER NOT NULL)");
    // The row must exist before the triggers run, as they only update it. An aggregate without
    // GROUP BY yields a row even when its WHERE is false, so on later starts this offers 'support'
    // with 0, and OR IGNORE drops it against the primary key.
    database.Run(
        "INSERT OR IGNORE INTO store_bytes SELECT 'support', COALESCE(SUM(length(CAST(subject AS BLOB)) + "
        "length(CAST(description AS BLOB)) + length(CAST(fields AS BLOB))), 0) FROM support_requests WHERE NOT EXISTS "
        "(SELECT 1 FROM store_bytes WHERE kind = 'support')");
    // The casts make length() count bytes, where for text it counts characters: "é" is one
    // character and two bytes. IF NOT EXISTS keeps a trigger that the database already has, so new
    // wording here needs the old trigger dropped first.
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS support_request_added AFTER INSERT ON support_requests BEGIN
        UPDATE store_bytes SET bytes = bytes + length(CAST(NEW.subject AS BLOB)) + length(CAST(NEW.description AS BLOB))
            + length(CAST(NEW.fields AS BLOB)) WHERE kind = 'support';
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS support_request_gone AFTER DELETE ON support_requests BEGIN
        UPDATE store_bytes SET bytes = bytes - length(CAST(OLD.subject AS BLOB)) - length(CAST(OLD.description AS BLOB))
            - length(CAST(OLD.fields AS BLOB)) WHERE kind = 'support';
    END)");
    // Each move is a signed difference for one network and player. A request of 300 bytes adds 300
    // here and -300 in the next trigger once it is deleted.
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS support_request_shared AFTER INSERT ON support_requests BEGIN
        INSERT INTO store_share_moves VALUES ('support', NEW.network, NEW.player, length(CAST(NEW.subject AS BLOB)) +
            length(CAST(NEW.description AS BLOB)) + length(CAST(NEW.fields AS BLOB)));
    END)");
    database.Run(R"(CREATE TRIGGER IF NOT EXISTS support_request_unshared AFTER DELETE ON support_requests BEGIN
        INSERT INTO store_share_moves VALUES ('support', OLD.network, OLD.player, -length(CAST(OLD.subject AS BLOB)) -
            length(CAST(OLD.description AS BLOB)) - length(CAST(OLD.fields AS BLOB)));
    END)");
    m_shares.CountOnce(
        "INSERT INTO store_share_moves SELECT 'support', network, player, SUM(length(CAST(subject AS BLOB)) + "
        "length(CAST(description AS BLOB)) + length(CAST(fields AS BLOB))) FROM support_requests GROUP BY network, "
        "player");
}

// An agent answers the latest request of the player last heard from.
std::string SupportDesk::Answer(const Controls::Arguments& arguments) {
    const auto latest =
        m_host.database.First("SELECT max(id) FROM support_requests WHERE player = ?", {m_accounts.LatestPlayer()});
    // max() returns a row even when the player has no request, holding NULL, so the row alone
    // proves nothing. Ids start at 1, which leaves 0 free to mean none.
    if (!latest || latest->Int(0) == 0) return "no request";
    m_host.database.Run("INSERT INTO support_comments (request, body, created) VALUES (?, ?, ?)",
                        {latest->Int(0), Strings::Join(arguments, " "), m_host.Now()});
    return "";
}

std::string SupportDesk::List(const Controls::Arguments& /*arguments*/) const {
    std::string lines;
    for (const Row& row : m_host.database.Run("SELECT id, description, fields FROM support_requests ORDER BY id")) {
        // The fields appear here as their stored JSON; Requests leaves them out of what the player
        // gets.
        lines += Format("{0} {1} {2}\n", row.Int(0), row.Text(1), row.Text(2));
    }
    return lines;
}

} // namespace Server
