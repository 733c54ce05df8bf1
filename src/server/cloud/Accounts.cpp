#include "server/cloud/Accounts.h"

#include "backend/kit/NetworkCredentials.h"
#include "backend/kit/Signatures.h"
#include "backend/settings/BuildSettings.h"
#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/JsonScan.h"
#include "server/Host.h"

namespace Server {
namespace {

constexpr std::int64_t AccessTokenLifetime = 24 * 3600 * MillisecondsPerSecond;
constexpr std::int64_t MostSessions = 20;
// The sessions of a player that newer ones pushed out, still known as theirs should the player be deleted: needed only
// for the refresh tokens of before they named their player.
constexpr std::int64_t MostEndedSessions = 100;
constexpr std::int64_t DefaultBanLength = 7 * 24 * 3600 * MillisecondsPerSecond;
constexpr int CheatingBanReason = 1;

std::string NewId(Host& host) {
    return Crypto::ToHex(host.RandomBytes(12));
}

std::string NewToken(Host& host) {
    return Crypto::ToBase64Url(host.RandomBytes(32));
}

// The signature is checked before the body is read, which whoever lacks the client secret cannot make costly; and what
// is read must be what was signed.
Json SignedBody(const Request& request) {
    std::map<std::string, std::string> signedTexts = JsonScan::TopTexts(request.body, {"env", "signature"});
    const std::string& environment = signedTexts["env"];
    const std::string& signature = signedTexts["signature"];
    const std::string expected = Skerry::Signatures::OfEnvironment(BuildSettings::ClientSecret(), environment);
    if (environment.empty() || !Crypto::SecretsEqual(expected, signature)) {
        throw Refusal(Status::Unauthorized, "InvalidSignature");
    }
    Json body = request.BodyObject();
    if (body.Get("env") != environment || body.Get("signature") != signature) {
        throw Refusal(Status::Unauthorized, "InvalidSignature");
    }
    return body;
}

} // namespace

Accounts::Accounts(Host& host) : m_host(host), m_kitConfiguration(host.ReadDocument("kit.json")) {
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, customer_id TEXT NOT NULL, banned_until INTEGER NOT NULL DEFAULT 0))");
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS refresh_tokens (
        hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE))");
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS access_tokens (
        hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, expires INTEGER NOT NULL))");
    // A refresh token that is no longer open says whether its player is still there: a device whose session newer ones
    // pushed out signs in again and keeps its progress, and only one whose player was deleted lets its copy go. Each
    // refresh token names its player after a dot, so that even a session that ended long before the deletion is told
    // so; of a deleted player the server keeps only their id, and the hashes of the sessions that it knew of theirs,
    // for the tokens handed out before they named their player.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS ended_sessions (
        hash TEXT PRIMARY KEY, player TEXT NOT NULL, deleted INTEGER NOT NULL DEFAULT 0))");
    host.database.Run("CREATE TABLE IF NOT EXISTS deleted_players (id TEXT PRIMARY KEY) WITHOUT ROWID");
    host.database.Run("CREATE TABLE IF NOT EXISTS deleted_sessions (hash TEXT PRIMARY KEY) WITHOUT ROWID");
    host.database.Run("DROP TRIGGER IF EXISTS sessions_of_a_deleted_player");
    host.database.Run(R"(CREATE TRIGGER sessions_of_a_deleted_player BEFORE DELETE ON players BEGIN
        INSERT OR IGNORE INTO deleted_players VALUES (OLD.id);
        INSERT OR IGNORE INTO deleted_sessions SELECT hash FROM refresh_tokens WHERE player = OLD.id;
        INSERT OR IGNORE INTO deleted_sessions SELECT hash FROM ended_sessions WHERE player = OLD.id;
        DELETE FROM ended_sessions WHERE player = OLD.id;
        END)");
    // Of a file of before, where a deleted player's ended sessions stayed theirs.
    host.database.Run("INSERT OR IGNORE INTO deleted_sessions SELECT hash FROM ended_sessions WHERE deleted = 1");
    host.database.Run("DELETE FROM ended_sessions WHERE deleted = 1 OR player NOT IN (SELECT id FROM players)");
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS networks (
        type TEXT, account TEXT, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
        PRIMARY KEY (type, account), UNIQUE (type, player)))");
    // Every session's start looks up the player's tokens and networks, and puts away the tokens that have expired; and
    // a player's going takes theirs along. Without these, each would read the tokens and networks of every player.
    host.database.Run("CREATE INDEX IF NOT EXISTS refresh_tokens_of_player ON refresh_tokens (player)");
    host.database.Run("CREATE INDEX IF NOT EXISTS access_tokens_of_player ON access_tokens (player)");
    host.database.Run("CREATE INDEX IF NOT EXISTS access_tokens_by_expiry ON access_tokens (expires)");
    host.database.Run("CREATE INDEX IF NOT EXISTS networks_of_player ON networks (player)");
    host.database.Run("CREATE INDEX IF NOT EXISTS ended_sessions_of_player ON ended_sessions (player)");
    AddRoutes();
    AddControls();
}

void Accounts::AddRoutes() {
    const auto add = [this](const char* method, const char* path, Response (Accounts::*handler)(const Request&)) {
        m_host.AddCloudRoute(method, "session/1", path, std::bind_front(handler, this));
    };
    add("POST", "sessions/register", &Accounts::Register);
    add("POST", "sessions/refresh", &Accounts::Refresh);
    add("POST", "sessions/login", &Accounts::Login);
    add("POST", "networks/check", &Accounts::CheckNetwork);
    add("POST", "players/{player}/networks", &Accounts::LinkNetwork);
    add("DELETE", "players/{player}/networks/{type}", &Accounts::UnlinkNetwork);
}

void Accounts::AddControls() {
    m_host.controls.Add("player", [this](const auto&) { return LatestPlayer(); });
    m_host.controls.AddAction("ban [SECONDS]", [this](const auto& words) {
        const std::int64_t until = m_host.Now() + (words.empty() ? DefaultBanLength : ParseMilliseconds(words[0]));
        m_host.database.Run("UPDATE players SET banned_until = ? WHERE id = ?", {until, LatestPlayer()});
        if (onBanned) onBanned(LatestPlayer());
    });
    m_host.controls.AddAction("delete-player", [this](const auto&) {
        m_host.database.Run("DELETE FROM players WHERE id = ?", {LatestPlayer()});
    });
    m_host.controls.AddAction("expire-tokens",
                              [this](const auto&) { m_host.database.Run("UPDATE access_tokens SET expires = 0"); });
}

std::string Accounts::Authenticate(const Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.Header("authorization");
    const std::string playerId = AuthenticateToken(header.starts_with(Scheme) ? header.substr(Scheme.size()) : "");
    if (request.values.contains("player") && request.Value("player") != playerId) {
        throw Refusal(Status::Forbidden, "NotYourPlayer");
    }
    return playerId;
}

std::string Accounts::AuthenticateToken(const std::string& accessToken) {
    const auto row = m_host.database.First("SELECT player FROM access_tokens WHERE hash = ? AND expires > ?",
                                           {Crypto::Sha256Hex(accessToken), m_host.UnshiftedNow()});
    if (!row) throw Refusal(Status::Unauthorized, "InvalidAccessToken");
    return m_latestPlayer = row->Text(0);
}

bool Accounts::Exists(const std::string& playerId) const {
    return m_host.database.First("SELECT 1 FROM players WHERE id = ?", {playerId}).has_value();
}

const std::string& Accounts::LatestPlayer() const {
    if (m_latestPlayer.empty()) throw std::runtime_error("No player has logged in yet");
    return m_latestPlayer;
}

Response Accounts::Register(const Request& request) {
    SignedBody(request);
    CountNewAccount(NetworkOf(request.peer));
    const std::string playerId = NewId(m_host);
    m_host.database.Run("INSERT INTO players (id, customer_id) VALUES (?, ?)", {playerId, NewId(m_host)});
    return StartSession(playerId, "");
}

void Accounts::CountNewAccount(const std::string& network) {
    constexpr std::int64_t MillisecondsPerMinute = 60'000;
    const int most = m_host.Limits().accountsPerAddressAMinute;
    if (most <= 0) return;
    const std::int64_t now = m_host.Now();
    for (auto entry = m_newAccounts.begin(); entry != m_newAccounts.end();) {
        std::deque<std::int64_t>& made = entry->second;
        while (!made.empty() && made.front() <= now - MillisecondsPerMinute)
            made.pop_front();
        entry = made.empty() ? m_newAccounts.erase(entry) : std::next(entry);
    }
    std::deque<std::int64_t>& made = m_newAccounts[network];
    if (std::ssize(made) >= most) throw Refusal(Status::TooManyRequests, "TooManyNewAccounts");
    made.push_back(now);
}

// The refresh token stays the same, so that an answer lost on its way cannot lock the player out.
Response Accounts::Refresh(const Request& request) {
    const std::string refreshToken = SignedBody(request).At("refreshToken").AsString();
    const auto row =
        m_host.database.First("SELECT player FROM refresh_tokens WHERE hash = ?", {Crypto::Sha256Hex(refreshToken)});
    // A session that newer ones pushed out, or one that this server never knew (as after a start on an empty
    // database), has only ended: the game signs in again and keeps what it holds. Only a deleted player's is gone.
    if (!row) {
        if (IsOfDeletedPlayer(refreshToken)) throw Refusal(Status::Gone, "PlayerDeleted");
        throw Refusal(Status::Unauthorized, "SessionEnded");
    }
    return StartSession(row->Text(0), refreshToken);
}

bool Accounts::IsOfDeletedPlayer(const std::string& refreshToken) const {
    const std::size_t dot = refreshToken.rfind('.');
    const std::string named = dot == std::string::npos ? std::string() : refreshToken.substr(dot + 1);
    return m_host.database
        .First("SELECT 1 FROM deleted_sessions WHERE hash = ? UNION ALL SELECT 1 FROM deleted_players WHERE id = ?",
               {Crypto::Sha256Hex(refreshToken), named})
        .has_value();
}

Response Accounts::Login(const Request& request) {
    const std::string playerId = PlayerLinkedTo(ReadNetworkAccount(SignedBody(request).At("network")));
    if (playerId.empty()) throw Refusal(Status::NotFound, "PlayerNotFound");
    return StartSession(playerId, "");
}

Response Accounts::StartSession(const std::string& playerId, std::string refreshToken) {
    m_latestPlayer = playerId;
    if (const std::int64_t until = BannedUntil(playerId)) {
        return Response::Of(Json::Object({{"error", "Banned"}, {"reason", CheatingBanReason}, {"bannedUntil", until}}),
                            Status::Forbidden);
    }

    Database& database = m_host.database;
    if (refreshToken.empty()) {
        refreshToken = NewToken(m_host) + "." + playerId;
        database.Run("INSERT INTO refresh_tokens VALUES (?, ?)", {Crypto::Sha256Hex(refreshToken), playerId});
    }
    const std::string accessToken = NewToken(m_host);
    const std::int64_t now = m_host.UnshiftedNow();
    database.Run("DELETE FROM access_tokens WHERE expires <= ?", {now});
    database.Run("INSERT INTO access_tokens VALUES (?, ?, ?)",
                 {Crypto::Sha256Hex(accessToken), playerId, now + AccessTokenLifetime});
    // A player's newest sessions stay open, on as many devices as anyone has; the others end, and are remembered as
    // the player's for a while.
    database.Run(
        "INSERT OR REPLACE INTO ended_sessions (hash, player) SELECT hash, player FROM refresh_tokens WHERE player = "
        "?1 "
        "AND rowid NOT IN (SELECT rowid FROM refresh_tokens WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {playerId, MostSessions});
    database.Run(
        "DELETE FROM ended_sessions WHERE player = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM ended_sessions WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {playerId, MostEndedSessions});
    database.Run(
        "DELETE FROM refresh_tokens WHERE player = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM refresh_tokens WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {playerId, MostSessions});
    database.Run(
        "DELETE FROM access_tokens WHERE player = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM access_tokens WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {playerId, MostSessions});

    return Response::Of(Json::Object({
        {"sessionId", NewId(m_host)},
        {"accessToken", accessToken},
        {"expiresInSeconds", AccessTokenLifetime / MillisecondsPerSecond},
        {"refreshToken", refreshToken},
        {"playerId", playerId},
        {"customerId", database.First("SELECT customer_id FROM players WHERE id = ?", {playerId})->Text(0)},
        {"networks", NetworksOf(playerId)},
        {"sdkConfiguration", m_kitConfiguration},
    }));
}

Response Accounts::CheckNetwork(const Request& request) {
    Authenticate(request);
    return Response::Of(Json::Object({{"playerId", PlayerLinkedTo(ReadNetworkAccount(request.BodyObject()))}}));
}

Response Accounts::LinkNetwork(const Request& request) {
    const std::string playerId = Authenticate(request);
    const Json body = request.BodyObject();
    const NetworkAccount account = ReadNetworkAccount(body);
    const std::string holder = PlayerLinkedTo(account);
    if (holder != playerId) {
        if (!holder.empty() && !body["acquireNetworkIfUsed"].BoolOr(false)) throw Refusal(Status::Conflict, "Conflict");
        if (NetworksOf(playerId).Has(account.type)) throw Refusal(Status::Conflict, "DuplicateNetwork");
        m_host.database.Run("INSERT OR REPLACE INTO networks VALUES (?, ?, ?)", {account.type, account.id, playerId});
    }
    return Response::Of(Json::Object({{"networks", NetworksOf(playerId)}}));
}

Response Accounts::UnlinkNetwork(const Request& request) {
    const std::string playerId = Authenticate(request);
    if (!NetworksOf(playerId).Has(request.Value("type"))) throw Refusal(Status::NotFound, "NotFound");
    m_host.database.Run("DELETE FROM networks WHERE player = ? AND type = ?", {playerId, request.Value("type")});
    return Response::Of(Json::Object({{"networks", NetworksOf(playerId)}}));
}

// There is no real sign-in network to ask, so the network's token itself stands for the account. Only the networks
// that the game signs in with: every session's answer lists those of the player.
Accounts::NetworkAccount Accounts::ReadNetworkAccount(const Json& network) {
    const std::string& text = network.At("credentials").AsString();
    if (text.empty() || !Skerry::ParseNetworkName(network.At("type").AsString())) {
        throw Refusal(Status::BadRequest, "InvalidParameters");
    }
    const Json credentials = Json::TryParse(text).value_or(Json());
    const std::string token = credentials["accessToken"].StringOr(credentials["identityToken"].StringOr(text));
    return {network.At("type").AsString(), Crypto::Sha256Hex(token)};
}

std::string Accounts::PlayerLinkedTo(const NetworkAccount& account) const {
    const auto row =
        m_host.database.First("SELECT player FROM networks WHERE type = ? AND account = ?", {account.type, account.id});
    return row ? row->Text(0) : "";
}

Json Accounts::NetworksOf(const std::string& playerId) const {
    Json networks = Json::Object();
    for (const Row& row : m_host.database.Run("SELECT type, account FROM networks WHERE player = ?", {playerId})) {
        networks[row.Text(0)] = row.Text(1);
    }
    return networks;
}

std::int64_t Accounts::BannedUntil(const std::string& playerId) const {
    const auto row = m_host.database.First("SELECT banned_until FROM players WHERE id = ? AND banned_until > ?",
                                           {playerId, m_host.Now()});
    return row ? row->Int(0) : 0;
}

} // namespace Server
