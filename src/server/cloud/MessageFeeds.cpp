/*
 * Lists messages for a player by laying stored state over a shared document, and records what the
 * player does with them. ForPlayer turns a message into the player's own copy, with a schedule
 * counted from FirstSeen and any claim; RunOut then judges that copy, not the original. The routes
 * that record something look the message up with FindMessage and then insert or update one row of
 * marks, each touching only its own columns. A reward passes through two steps: Claim sets "paid"
 * to 0, and TakeClaimedRewards sets it to 1 while handing out the items.
 */
#include "server/cloud/MessageFeeds.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Serialize.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {
namespace {

constexpr const char* DocumentName = "playerMessages.json";
constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * MillisecondsPerSecond;
// Both the default and the upper limit for the "max" of a request.
constexpr std::int64_t LongestMessageList = 200;

// The document's own keys, which the kit has no use for.
void StripAuthoring(Json& message) {
    // Works on the copy made by ForPlayer. The originals must keep these keys: "days" gives the
    // schedule on every listing, and "itemType" is needed when the reward is paid.
    message.Remove("days");
    for (Json& element : message["elements"].Items()) {
        element.Remove("itemType");
    }
}

bool HasReward(const Json& message) {
    for (const Json& element : message["elements"].Items()) {
        if (element["type"].StringOr("") == "Reward") return true;
    }
    return false;
}

} // namespace

MessageFeeds::MessageFeeds(Host& host, Accounts& accounts)
    : m_host(host), m_accounts(accounts), m_document(host.ReadDocument(DocumentName)) {
    if (!m_document.IsObject()) m_document = Json::Object();
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS message_players (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, first_seen INTEGER NOT NULL))");
    // "read" and "claimed" hold the time of the event, with 0 for not yet; "viewed" and
    // "survey_opened" are plain flags. "paid" starts at 1 so that a row made by reading or viewing
    // owes nothing; only a claim sets it to 0.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS message_marks (
        player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, message TEXT NOT NULL,
        read INTEGER NOT NULL DEFAULT 0, viewed INTEGER NOT NULL DEFAULT 0, survey_opened INTEGER NOT NULL DEFAULT 0,
        claimed INTEGER NOT NULL DEFAULT 0, paid INTEGER NOT NULL DEFAULT 1, PRIMARY KEY (player, message)))");
    // The id grows with each insert, and DirectMessagesOf sorts by it to keep the order in which
    // messages were given.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS direct_messages (
        id INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE, body TEXT NOT NULL))");

    const std::string service = "playercomm/1";
    host.AddCloudRoute("GET", service, "players/{player}/feeds", std::bind_front(&MessageFeeds::Feeds, this));
    host.AddCloudRoute("GET", service, "players/{player}/messages", std::bind_front(&MessageFeeds::Messages, this));
    host.AddCloudRoute("POST", service, "players/{player}/read", std::bind_front(&MessageFeeds::MarkRead, this));
    host.AddCloudRoute("POST", service, "players/{player}/claim", std::bind_front(&MessageFeeds::Claim, this));
    host.AddCloudRoute("POST", service, "players/{player}/report", std::bind_front(&MessageFeeds::Report, this));
    host.controls.Add("player-message JSON", std::bind_front(&MessageFeeds::AddDirectMessage, this));
}

Response MessageFeeds::Feeds(const Request& request) {
    // Called only for its check of the caller; the list of feeds is the same for every player.
    m_accounts.Authenticate(request);
    Json feeds = Json::Array();
    for (const Json& feed : m_document["feeds"].Items()) {
        feeds.Items().push_back(
            Json::Object({{"id", feed.At("id")}, {"name", feed.At("name")}, {"properties", feed["properties"]}}));
    }
    return Response::Of(Json::Object({{"feeds", std::move(feeds)}}));
}

// Only the feeds that the client asks for, by name, and at most as many messages of each as it takes.
Response MessageFeeds::Messages(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    // The first listing starts the player's clock, from which the days of messages are counted.
    const std::int64_t firstSeen = FirstSeen(playerId);
    std::vector<std::string> wanted;
    // Splits at commas: "news,offers" gives "news" and then "offers". Without a further comma the
    // rest is taken whole and the loop ends.
    for (std::string rest = request.Value("feeds"); !rest.empty();) {
        const std::size_t comma = rest.find(',');
        wanted.push_back(rest.substr(0, comma));
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    std::int64_t most = LongestMessageList;
    try {
        // With a limit of 200, "500" becomes 200 and "-3" becomes 0. Text that is no number, or
        // one too large for the type, makes stoll throw and is refused below.
        if (!request.Value("max").empty()) most = std::clamp<std::int64_t>(std::stoll(request.Value("max")), 0, most);
    } catch (const std::exception&) {
        throw Refusal(Status::BadRequest, "InvalidParameters");
    }

    Json direct = Json::Array();
    const Json directMessages = DirectMessagesOf(playerId);
    for (const Json& message : directMessages.Items()) {
        // Counts the messages already taken, so those that have run out use up no place.
        if (static_cast<std::int64_t>(direct.Items().size()) >= most) break;
        Json shown = ForPlayer(playerId, message, firstSeen);
        if (!RunOut(shown)) direct.Items().push_back(std::move(shown));
    }
    Json feeds = Json::Array();
    for (const Json& feed : m_document["feeds"].Items()) {
        // A wanted name that matches no feed is passed over without an error. Feeds come in the
        // document's order, not the request's.
        if (std::ranges::count(wanted, feed.At("name").AsString()) == 0) continue;
        Json messages = Json::Array();
        std::int64_t position = 0;
        for (const Json& message : feed["messages"].Items()) {
            if (static_cast<std::int64_t>(messages.Items().size()) >= most) break;
            Json shown = ForPlayer(playerId, message, firstSeen);
            if (RunOut(shown)) continue;
            // Positions number only what is shown: if the second of three messages has run out,
            // the third gets position 2.
            shown.Set("position", ++position).Set("created", firstSeen);
            messages.Items().push_back(std::move(shown));
        }
        feeds.Items().push_back(Json::Object({{"id", feed.At("id")},
                                              {"name", feed.At("name")},
                                              {"properties", feed["properties"]},
                                              {"readPosition", 0},
                                              {"messages", std::move(messages)}}));
    }
    return Response::Of(Json::Object({{"directMessages", std::move(direct)}, {"feeds", std::move(feeds)}}));
}

Response MessageFeeds::MarkRead(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const std::string id = request.BodyObject().At("messageId").AsString();
    // Keeps marks to messages that reach this player. Those that have run out are still found, so
    // they can still be marked.
    if (FindMessage(playerId, id).IsNull()) throw Refusal(Status::NotFound, "MessageNotFound");
    m_host.database.Run(
        "INSERT INTO message_marks (player, message, read) VALUES (?1, ?2, ?3) "
        "ON CONFLICT DO UPDATE SET read = ?3",
        {playerId, id, m_host.Now()});
    return Response::Done();
}

// A reward is claimed once; the game server pays it at the player's next operation.
Response MessageFeeds::Claim(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const std::string id = request.BodyObject().At("messageId").AsString();
    const Json message = FindMessage(playerId, id);
    if (message.IsNull() || !HasReward(message)) throw Refusal(Status::NotFound, "MessageNotFound");
    // Comes before the claim check, so a reward that was claimed and has since run out answers
    // "MessageExpired", not "AlreadyClaimed".
    if (RunOut(ForPlayer(playerId, message, FirstSeen(playerId)))) throw Refusal(Status::Gone, "MessageExpired");
    const auto mark =
        m_host.database.First("SELECT claimed FROM message_marks WHERE player = ? AND message = ?", {playerId, id});
    // Must stand before the write below, which sets "paid" back to 0: a second claim let through
    // would be paid again.
    if (mark && mark->Int(0) != 0) throw Refusal(Status::Conflict, "AlreadyClaimed");
    m_host.database.Run(
        "INSERT INTO message_marks (player, message, claimed, paid) VALUES (?1, ?2, ?3, 0) "
        "ON CONFLICT DO UPDATE SET claimed = ?3, paid = 0",
        {playerId, id, m_host.Now()});
    return Response::Done();
}

Response MessageFeeds::Report(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const Json body = request.BodyObject();
    const std::string id = body.At("messageId").AsString();
    if (FindMessage(playerId, id).IsNull()) throw Refusal(Status::NotFound, "MessageNotFound");
    const std::string type = body.At("type").AsString();
    // Only the ending of the type decides, whatever stands before it. Repeated reports leave the
    // flag at 1.
    if (type.ends_with("_VIEW")) {
        m_host.database.Run(
            "INSERT INTO message_marks (player, message, viewed) VALUES (?, ?, 1) "
            "ON CONFLICT DO UPDATE SET viewed = 1",
            {playerId, id});
    } else if (type.ends_with("_SURVEY_OPEN")) {
        m_host.database.Run(
            "INSERT INTO message_marks (player, message, survey_opened) VALUES (?, ?, 1) "
            "ON CONFLICT DO UPDATE SET survey_opened = 1",
            {playerId, id});
    } else {
        throw Refusal(Status::BadRequest, "UnknownEvent");
    }
    return Response::Done();
}

std::vector<MessageFeeds::ClaimedReward> MessageFeeds::TakeClaimedRewards(const std::string& playerId) {
    std::vector<ClaimedReward> rewards;
    // One statement marks the rewards as paid and returns them, so the next call no longer finds
    // them. The caller must therefore deliver what it gets. The rows come in no set order.
    for (const Row& row : m_host.database.Run(
             "UPDATE message_marks SET paid = 1 WHERE player = ? AND claimed != 0 AND paid = 0 RETURNING message",
             {playerId})) {
        ClaimedReward& reward = rewards.emplace_back(ClaimedReward{row.Text(0), {}});
        // The items are read from the message as it stands now, not as it was when claimed.
        const Json message = FindMessage(playerId, reward.messageId);
        for (const Json& element : message["elements"].Items()) {
            if (element["type"].StringOr("") != "Reward") continue;
            reward.items.push_back({FromJson<ItemType>(element.At("itemType")),
                                    static_cast<int>(element.At("quantity").AsInt64()),
                                    element.At("product").AsString()});
        }
    }
    return rewards;
}

std::string MessageFeeds::AddDirectMessage(const Controls::Arguments& arguments) {
    // The control hands over separate words, so JSON that contains spaces has to be joined again
    // before parsing.
    const Json message = Json::Parse(Strings::Join(arguments, " "));
    // The value is dropped; the line is there to check the id before the message is stored, since
    // ForPlayer reads it on each listing.
    message.At("id").AsString();
    m_host.database.Run("INSERT INTO direct_messages (player, body) VALUES (?, ?)",
                        {m_accounts.LatestPlayer(), message.Dump()});
    return "";
}

// A message whose days have run out is no longer listed, so that no badge counts what the inbox cannot show.
bool MessageFeeds::RunOut(const Json& shown) const {
    // The end itself is already too late. A message without a schedule does not run out, while a
    // schedule without an "end" counts as run out.
    return shown["schedule"].IsObject() && shown["schedule"]["end"].Int64Or(0) <= m_host.Now();
}

Json MessageFeeds::ForPlayer(const std::string& playerId, const Json& message, std::int64_t firstSeen) const {
    Json shown = message;
    // With 3 days, the end lies 72 hours after the player was first seen, so each player has a
    // period of their own. This replaces any schedule written in the message; without "days" that
    // one stays.
    if (const std::int64_t days = message["days"].Int64Or(0); days > 0) {
        shown.Set("schedule", Json::Object({{"start", firstSeen}, {"end", firstSeen + days * MillisecondsPerDay}}));
    }
    const auto mark = m_host.database.First("SELECT claimed FROM message_marks WHERE player = ? AND message = ?",
                                            {playerId, message.At("id").AsString()});
    for (Json& element : shown["elements"].Items()) {
        if (element["type"].StringOr("") == "Reward") {
            element.Set("claimable", true);
            // Holds the time of the claim and is set only once there is one; "claimable" is set on
            // every reward either way.
            if (mark && mark->Int(0) != 0) element.Set("claimed", mark->Int(0));
        }
    }
    StripAuthoring(shown);
    return shown;
}

// Builds a new list on each call, the document's messages first. They go to every player, and
// under a small "max" they crowd out those given by the control.
Json MessageFeeds::DirectMessagesOf(const std::string& playerId) const {
    Json messages = Json::Array();
    for (const Json& message : m_document["directMessages"].Items()) {
        messages.Items().push_back(message);
    }
    for (const Row& row :
         m_host.database.Run("SELECT body FROM direct_messages WHERE player = ? ORDER BY id", {playerId})) {
        messages.Items().push_back(Json::Parse(row.Text(0)));
    }
    return messages;
}

// The first match wins, direct messages before feeds. Marks are kept by message id alone, so ids
// must differ across all feeds, or two messages would share one claim. Running out is not
// considered here; Claim checks it separately.
Json MessageFeeds::FindMessage(const std::string& playerId, const std::string& messageId) const {
    const Json direct = DirectMessagesOf(playerId);
    for (const Json& message : direct.Items()) {
        if (message["id"].StringOr("") == messageId) return message;
    }
    for (const Json& feed : m_document["feeds"].Items()) {
        for (const Json& message : feed["messages"].Items()) {
            if (message["id"].StringOr("") == messageId) return message;
        }
    }
    return {};
}

std::int64_t MessageFeeds::FirstSeen(const std::string& playerId) {
    // Ignored when the player already has a row, so the first time is never moved. Either way a
    // row exists for the query that follows, which reads it without checking.
    m_host.database.Run("INSERT OR IGNORE INTO message_players VALUES (?, ?)", {playerId, m_host.Now()});
    return m_host.database.First("SELECT first_seen FROM message_players WHERE player = ?", {playerId})->Int(0);
}

} // namespace Server
