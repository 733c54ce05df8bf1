/*
 * Keeps the teams in the database and answers the game's requests about teams, lives, the inbox
 * and reports. A handler first gets the player from ViewerOf; those that act on the player's own
 * team load it with OwnTeamOrRefuse, change that copy, Save it and answer with what View lets this
 * player see. The record holds the whole team, team_members ties accounts to teams, and
 * team_listings repeats what the lists choose by, so a call of AddMember or RemoveMember needs a
 * Save after it to keep the three in step. Chat lines go through AddChatMessage, which also passes
 * them to the live chat through onChatPost.
 */
#include "server/game/TeamDirectory.h"

#include <algorithm>

#include "config/items/ItemIds.h"
#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/PlayerText.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Serialize.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"
#include "server/cloud/Configuration.h"
#include "server/store/Database.h"
#include "social/teams/TeamRequest.h"

namespace Server {
namespace {

// The Default values apply where the configuration's GameParameterData does not give the
// parameter.
constexpr int DefaultCreateCost = 150;
constexpr int DefaultTeamsLevel = 3;
constexpr int DefaultLivesIntervalMinutes = 1440;
constexpr int DefaultMaxInboxMessages = 10;
constexpr int DefaultJoinCooldownMinutes = 1440;
// Far more than anyone types, over any minute: what a member writes, asks or does that the chat shows.
constexpr std::size_t MostChatLinesAMinute = 20;
constexpr int DefaultLivesDonateReward = 1;
constexpr std::int64_t MillisecondsPerMinute = 60'000;
constexpr std::int64_t MillisecondsPerHour = 60 * MillisecondsPerMinute;
constexpr std::int64_t MillisecondsPerDay = 24 * MillisecondsPerHour;
constexpr std::size_t TagLength = 6;
// The teams that a list shows at most: those recommended, and those found by a search.
constexpr std::int64_t RecommendedTeams = 10;
constexpr std::int64_t FoundTeams = 30;

// The members of the seeded teams have tags that no account's can be: those are hexadecimal.
bool IsSimulated(const std::string& tag) {
    return tag.starts_with("Z");
}

// Text that a player types and others see: one line, of characters that show and leave the text around them in its
// order, within a length. One that must be there must also show something.
bool IsAcceptableText(const std::string& text, std::size_t longest, std::size_t shortest) {
    if (!PlayerText::IsFitToShow(text)) return false;
    // Counted in UTF-16 units, not in letters: an emoji that needs a surrogate pair has length 2,
    // and so reaches the shortest length of a team's name by itself.
    const std::size_t length = Utf8::Utf16Length(text);
    if (length < shortest || length > longest) return false;
    return shortest == 0 || PlayerText::ShowsAnything(text);
}

// A country's code. Cut short, a longer text could end inside a letter, and the stored team would no longer read.
void RefuseUnlessCountry(const std::string& country) {
    constexpr std::size_t LongestCountry = 8;
    if (!IsAcceptableText(country, LongestCountry, 0)) throw Refusal(Status::BadRequest, "InvalidParameters");
}

// A member of a seeded team as written in the table below. The medals come last and default to 0,
// so that a member without any can be written with five values.
struct SeedMember {
    const char* tag;
    const char* name;
    int avatar;
    int sagaLevel;
    int livesSent;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
};

// A team that Seed writes into an empty database. Its tag in small letters becomes the team's id,
// by which BringStartingChatsUpToDate finds it again, so a changed tag would leave the stored team
// unfound.
struct SeedTeam {
    const char* tag;
    const char* name;
    // The game knows these words and shows them in the player's language, so they change only with its texts.
    const char* description;
    const char* country;
    TeamType type;
    int emblem;
    int requiredLevel;
    // The first one becomes the leader. Every writer in `chat` must be among them, because Seed
    // looks the writer up by tag and uses the result without a check.
    std::vector<SeedMember> members;
    // A line without words is a request for lives, still open.
    std::vector<std::pair<const char*, const char*>> chat;
};

const std::vector<SeedTeam>& SeedTeams() {
    static const std::vector<SeedTeam> teams{
        {"ACORN1",
         "Acorn Avengers",
         "We help each other every day. Ask for lives any time!",
         "XD",
         TeamType::open,
         3,
         0,
         {{"ZFERN001", "Fern", 2, 44, 12, 2, 1, 0},
          {"ZBRAM002", "Bramble", 5, 38, 9, 0, 0, 3},
          {"ZODIN003", "Odin", 1, 27, 4, 0, 1, 1},
          {"ZMOSS004", "Moss", 7, 19, 2},
          {"ZWREN005", "Wren", 3, 12, 1}},
         {{"ZMOSS004", nullptr},
          {"ZFERN001", "Morning! Who is up for the rally today?"},
          {"ZBRAM002", "Me, once my coffee kicks in."},
          {"ZODIN003", "I am stuck behind the ice wall on 31."},
          {"ZFERN001", "Break the lowest block first, it all slides."},
          {"ZODIN003", "That did it, thanks!"},
          {"ZWREN005", "Hi all, I am new here."},
          {"ZMOSS004", "Welcome, Wren!"},
          {"ZWREN005", nullptr},
          {"ZBRAM002", "Sent you one, Moss."},
          {"ZFERN001", "Remember the chest on the map fills up by evening."},
          {"ZMOSS004", "Mine had a golden feather in it."},
          {"ZFERN001", "Good morning, flock!"},
          {"ZBRAM002", "That glass tower on 38 took me ages."},
          {"ZODIN003", "Try the tumbling bird on its left side."},
          {"ZFERN001", "Welcome to everyone new here :)"}}},
        {"PEBBL2",
         "Pebble Patrol",
         "Slow and steady. Everyone is welcome.",
         "GB",
         TeamType::open,
         11,
         0,
         {{"ZROWN006", "Rowan", 4, 31, 6}, {"ZHAZL007", "Hazel", 6, 22, 3}, {"ZTHIS008", "Thistle", 8, 9, 0}},
         {{"ZROWN006", "Anyone else stuck on the windmill?"}, {"ZHAZL007", "Yes! Aim for the sails."}}},
        {"CARTW3",
         "Cartwheelers",
         "We play a little every evening and chat a lot.",
         "DE",
         TeamType::open,
         7,
         5,
         {{"ZLINA009", "Lina", 2, 56, 15},
          {"ZJONA010", "Jonas", 1, 48, 8},
          {"ZMIRA011", "Mira", 5, 33, 5},
          {"ZOLEK012", "Olek", 3, 21, 2},
          {"ZELKE013", "Elke", 7, 14, 1},
          {"ZTIMO014", "Timo", 4, 8, 0}},
         {{"ZLINA009", "Guten Abend!"}, {"ZJONA010", "Three stars on 40 at last."}, {"ZMIRA011", "Nice one!"}}},
        {"SLING4",
         "Sling Masters",
         "Level 10 and up. We send lives and play every day.",
         "XD",
         TeamType::request,
         15,
         10,
         {{"ZARIA015", "Aria", 6, 61, 20},
          {"ZBORI016", "Boris", 8, 57, 11},
          {"ZCELI017", "Celia", 2, 49, 7},
          {"ZDARI018", "Dario", 1, 45, 6}},
         {{"ZARIA015", "Reminder: send a life when you can."}, {"ZBORI016", "Done for today, good luck all."}}},
        {"FEATH5",
         "Feather Fall",
         "Quiet team, friendly people.",
         "RU",
         TeamType::open,
         19,
         0,
         {{"ZIGOR019", "Igor", 3, 26, 3}, {"ZNINA020", "Nina", 5, 17, 2}},
         {{"ZNINA020", "Привет всем!"}}},
        {"DUNES6",
         "Desert Larks",
         "Players from everywhere. Be kind, have fun.",
         "AE",
         TeamType::open,
         22,
         0,
         {{"ZSAMI021", "Sami", 7, 35, 5}, {"ZLAYL022", "Layla", 4, 29, 4}, {"ZOMAR023", "Omar", 6, 11, 1}},
         {{"ZLAYL022", "مرحبا بالجميع"}, {"ZSAMI021", "Hello from the dunes!"}}},
    };
    return teams;
}

} // namespace

using Result = TeamRequest::Status;

// Creates the tables and indexes that are missing, then fills in the listings, the first teams and
// the chat secret in one transaction, and adds the routes only after that, so that no route is
// there before the data it reads.
TeamDirectory::TeamDirectory(Host& host, Accounts& accounts, Configuration& configuration)
    : m_host(host), m_accounts(accounts), m_configuration(configuration), m_players(host.database) {
    Database& database = host.database;
    database.Run(
        "CREATE TABLE IF NOT EXISTS team_records (id TEXT PRIMARY KEY, tag TEXT UNIQUE, record TEXT NOT NULL)");
    // The player is the key, so an account is in one team at most. When an account is deleted its
    // row goes with it, but the team's record still names the member until View takes them out of
    // what it shows.
    database.Run(R"(CREATE TABLE IF NOT EXISTS team_members (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, team TEXT NOT NULL, tag TEXT NOT NULL,
        chat_token TEXT NOT NULL DEFAULT ''))");
    // A team's members are named by tag, and each one is looked up on every answer that shows the team: without it,
    // each look would read through the members of every team.
    database.Run("CREATE INDEX IF NOT EXISTS team_members_of_tag ON team_members (tag)");
    // And a chat socket finds its member by the token's hash, before it knows whether the token is anyone's.
    database.Run("CREATE INDEX IF NOT EXISTS team_members_of_chat_token ON team_members (chat_token)");
    // What the lists of teams choose and order them by, beside each record, so that a list reads only the records
    // that it shows: there may be a great many teams, and everyone looking for one asks for the lists.
    database.Run(R"(CREATE TABLE IF NOT EXISTS team_listings (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, tag TEXT NOT NULL, country TEXT NOT NULL, closed INTEGER NOT NULL,
        members INTEGER NOT NULL, required_level INTEGER NOT NULL) WITHOUT ROWID)");
    database.Run(R"(CREATE TABLE IF NOT EXISTS team_chat (
        team TEXT NOT NULL, id INTEGER NOT NULL, message TEXT NOT NULL, PRIMARY KEY (team, id)))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS team_reports (
        player TEXT REFERENCES players(id) ON DELETE CASCADE, report TEXT NOT NULL))");
    // Each report puts away the reporter's oldest beyond those kept, among the reports of every player.
    database.Run("CREATE INDEX IF NOT EXISTS team_reports_of_player ON team_reports (player)");
    database.Run("CREATE TABLE IF NOT EXISTS team_secrets (name TEXT PRIMARY KEY, secret TEXT NOT NULL)");
    database.Transact([this] {
        // Teams kept before there were listings have theirs written once.
        for (const Row& row :
             m_host.database.Run("SELECT record FROM team_records WHERE id NOT IN (SELECT id FROM team_listings)")) {
            // A record that cannot be read gets no listing, and so does not appear in the lists,
            // but it does not stop the server from starting.
            if (const auto team = TryFromJsonText<Teams::Team>(row.Text(0))) SaveListing(*team);
        }
        Seed();
        BringStartingChatsUpToDate();
        // The secret is made once and kept, because every chat token is derived from it: a new one
        // would change the token of every member. ChatTokenOf reads it without checking that it is
        // there, so it has to exist before the first answer that shows a player their team.
        if (!m_host.database.First("SELECT secret FROM team_secrets WHERE name = 'chat'")) {
            m_host.database.Run("INSERT INTO team_secrets (name, secret) VALUES ('chat', ?)",
                                {Crypto::ToHex(m_host.RandomBytes(32))});
        }
    });
    AddRoutes();
    // A banned player stays in the team, but hears nothing of it until the ban ends.
    accounts.onBanned = [this](const std::string& playerId) {
        const auto row = m_host.database.First("SELECT team, tag FROM team_members WHERE player = ?", {playerId});
        // The same call as when a member leaves, though the membership stays in the database: here
        // it is only to make the chat drop the player's sockets.
        if (row && onMemberGone) onMemberGone(row->Text(0), row->Text(1));
    };
}

void TeamDirectory::Seed() {
    // A single team of any kind is enough to skip the seeding, so a seeded team that has gone does
    // not come back while others exist.
    if (m_host.database.First("SELECT id FROM team_records LIMIT 1")) return;
    const std::int64_t now = m_host.Now();
    for (const SeedTeam& seed : SeedTeams()) {
        Teams::Team team{.teamId = Strings::ToLower(seed.tag),
                         .tag = seed.tag,
                         .name = seed.name,
                         .type = seed.type,
                         .emblem = seed.emblem,
                         .description = seed.description,
                         .country = seed.country,
                         .requiredPlayerLevel = seed.requiredLevel};
        for (const SeedMember& member : seed.members) {
            std::map<std::string, int> medals;
            for (const auto& [name, count] : {std::pair{"gold", member.gold}, std::pair{"silver", member.silver},
                                              std::pair{"bronze", member.bronze}}) {
                // Only medals that were won get an entry; a kind with a count of 0 is left out of
                // the map.
                if (count > 0) medals[name] = count;
            }
            // The player level is worked out from the saga level: 44 gives 44 / 2 + 1 = 23. The
            // role is chosen before the member is added, so only the first finds the list empty
            // and becomes the leader.
            team.members.push_back({.playerTag = member.tag,
                                    .name = member.name,
                                    .playerLevel = member.sagaLevel / 2 + 1,
                                    .joined = now - 30 * 24 * MillisecondsPerHour,
                                    .sagaLevel = member.sagaLevel,
                                    .avatar = member.avatar,
                                    .livesSent = member.livesSent,
                                    .role = team.members.empty() ? Role::leader : Role::member,
                                    .medals = medals});
        }
        // The lines lie an hour apart and the last is an hour old: a chat of two lines gets the
        // times two hours and one hour before now.
        std::int64_t time = now - static_cast<std::int64_t>(seed.chat.size()) * MillisecondsPerHour;
        for (const auto& [tag, text] : seed.chat) {
            const Member* writer = team.FindMember(tag);
            if (text) {
                AddChatMessage(team.teamId, Json::Object({{"type", "ChatMessage"},
                                                          {"time", time},
                                                          {"tag", tag},
                                                          {"nick", writer->name},
                                                          {"avatar", writer->avatar},
                                                          {"message", text}}));
            } else {
                // The stored request and its chat line carry the same id, which is the one that
                // SendLives looks for when somebody answers the line.
                const LifeRequest asked{.nick = writer->name,
                                        .avatar = writer->avatar,
                                        .requestId = Crypto::ToHex(m_host.RandomBytes(8)),
                                        .playerTag = tag,
                                        .created = time};
                team.livesRequests.push_back(asked);
                AddChatMessage(team.teamId, Json::Object({{"type", "LivesRequested"},
                                                          {"time", time},
                                                          {"tag", tag},
                                                          {"nick", asked.nick},
                                                          {"avatar", asked.avatar},
                                                          {"livesRequestId", asked.requestId},
                                                          {"created", time}}));
            }
            time += MillisecondsPerHour;
        }
        // Saved only after the chat has been written, because the lines without words have added
        // their requests to the team on the way.
        Save(team);
    }
}

// The first teams' chats were written for the day that the server was first started, which may lie long ago, as when
// its data has come from another computer or another clock. Until a player takes part, a chat that has grown old is
// moved forward as a whole, to end an hour ago again; the order and the spacing of its lines stay as they were.
void TeamDirectory::BringStartingChatsUpToDate() {
    const std::int64_t now = m_host.Now();
    for (const SeedTeam& seed : SeedTeams()) {
        std::optional<Teams::Team> team = Load(Strings::ToLower(seed.tag));
        if (!team) continue;
        std::vector<std::pair<std::int64_t, Json>> lines;
        std::int64_t newest = 0;
        bool untouched = true;
        for (const Row& row : m_host.database.Run("SELECT id, message FROM team_chat WHERE team = ?", {team->teamId})) {
            Json line = Json::Parse(row.Text(1));
            // One line with a real player's tag is enough to leave the whole chat alone.
            untouched = untouched && IsSimulated(line["tag"].StringOr(""));
            newest = std::max(newest, line["time"].Int64Or(0));
            lines.emplace_back(row.Int(0), std::move(line));
        }
        // A newest line that lies ahead of the clock gives a negative age, so such a chat is not
        // moved.
        if (lines.empty() || !untouched || now - newest <= MillisecondsPerDay) continue;

        // If the newest line is ten days old, every line moves forward by ten days less an hour.
        const std::int64_t shift = now - MillisecondsPerHour - newest;
        for (auto& [id, line] : lines) {
            // A request for lives has its time in `created` as well, which must move by the same
            // amount to go on matching the request in the team's record, moved below.
            for (const char* time : {"time", "created"}) {
                if (line.Has(time)) line.Set(time, line[time].Int64Or(0) + shift);
            }
            m_host.database.Run("UPDATE team_chat SET message = ? WHERE team = ? AND id = ?",
                                {line.Dump(), team->teamId, id});
        }
        for (LifeRequest& request : team->livesRequests) {
            // A real player's request keeps its time, since RequestLives measures from it how soon
            // the player may ask again.
            if (IsSimulated(request.playerTag)) request.created += shift;
        }
        Save(*team);
    }
}

// The names in braces are those by which the handlers read the parts of the path, with
// request.Value, so the two must change together. Each route holds a pointer to this directory,
// which therefore has to outlive the router's use of it.
void TeamDirectory::AddRoutes() {
    Router& router = m_host.router;
    router.Add("GET", "/game/teams/recommend", std::bind_front(&TeamDirectory::Recommend, this));
    router.Add("GET", "/game/teams/search", std::bind_front(&TeamDirectory::Search, this));
    router.Add("GET", "/game/teams/my", std::bind_front(&TeamDirectory::Mine, this));
    router.Add("POST", "/game/teams", std::bind_front(&TeamDirectory::Create, this));
    router.Add("POST", "/game/teams/{team}", std::bind_front(&TeamDirectory::Update, this));
    router.Add("POST", "/game/teams/{team}/join", std::bind_front(&TeamDirectory::Join, this));
    router.Add("POST", "/game/teams/{team}/leave", std::bind_front(&TeamDirectory::Leave, this));
    router.Add("POST", "/game/teams/{team}/players/{player}/{action}",
               std::bind_front(&TeamDirectory::ActOnPlayer, this));
    router.Add("POST", "/game/teams/{team}/lives", std::bind_front(&TeamDirectory::RequestLives, this));
    router.Add("POST", "/game/teams/{team}/lives/{request}", std::bind_front(&TeamDirectory::SendLives, this));
    router.Add("GET", "/game/inbox", std::bind_front(&TeamDirectory::Inbox, this));
    router.Add("POST", "/game/report", std::bind_front(&TeamDirectory::Report, this));
}

// The first step of every handler. The ban is checked before the record is read, so a banned
// player is refused by every team route. The record in the result is a copy: a handler that
// changes it has to save it through m_players, or the change is lost.
TeamDirectory::Viewer TeamDirectory::ViewerOf(const Request& request) {
    Viewer viewer{.playerId = m_accounts.AuthenticateToken(request.Header("kestrom-access-token"))};
    if (m_accounts.IsBanned(viewer.playerId)) throw Refusal(Status::Forbidden, "Banned");
    std::optional<PlayerRecord> record = m_players.Find(viewer.playerId);
    // The game server makes the record at the first login, which comes before any team request.
    if (!record) throw Refusal(Status::Conflict, "NotLoggedIn");
    viewer.record = std::move(*record);
    viewer.tag = viewer.record.tag;
    return viewer;
}

// Each call reads the stored text anew, so two loads of the same team do not see each other's
// changes, and the one saved last replaces the other.
std::optional<Teams::Team> TeamDirectory::Load(const std::string& teamId) {
    const auto row = m_host.database.First("SELECT record FROM team_records WHERE id = ?", {teamId});
    if (!row) return std::nullopt;
    return FromJsonText<Teams::Team>(row->Text(0));
}

void TeamDirectory::Save(const Teams::Team& team) {
    // This is how a team ends: when RemoveMember has taken the last member out, the Save that
    // follows deletes the record, its listing and its chat. A new team must for the same reason
    // have its first member before it is saved.
    if (team.members.empty()) {
        m_host.database.Run("DELETE FROM team_records WHERE id = ?", {team.teamId});
        m_host.database.Run("DELETE FROM team_listings WHERE id = ?", {team.teamId});
        m_host.database.Run("DELETE FROM team_chat WHERE team = ?", {team.teamId});
        return;
    }
    m_host.database.Run("INSERT OR REPLACE INTO team_records (id, tag, record) VALUES (?, ?, ?)",
                        {team.teamId, team.tag, ToJsonText(team)});
    SaveListing(team);
}

void TeamDirectory::SaveListing(const Teams::Team& team) {
    // The values go in by position, so they must stay in the order of the table's columns. Name
    // and tag are stored in small letters because Search puts its keyword in small letters and
    // compares the two directly.
    m_host.database.Run("INSERT OR REPLACE INTO team_listings VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {team.teamId, Strings::ToLower(team.name), Strings::ToLower(team.tag), team.country,
                         static_cast<std::int64_t>(team.type == TeamType::request),
                         static_cast<std::int64_t>(team.members.size()), team.requiredPlayerLevel});
}

std::optional<std::string> TeamDirectory::TeamIdOf(const std::string& playerId) {
    const auto row = m_host.database.First("SELECT team FROM team_members WHERE player = ?", {playerId});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

// Makes the team as one viewer may see it. It takes the team by value, so what is refreshed,
// hidden or cleared here does not reach the caller's copy, which may still be saved whole. The
// order counts: the members are settled first, then the viewer's place among them is found, and
// what is hidden depends on that place.
Teams::Team TeamDirectory::View(Teams::Team team, const Viewer& viewer, bool withToken) {
    // Members whose account has gone leave the team with it, as if they had left: with their requests for lives, and
    // their lead to the next member. Nor does the leader see them still asking to join.
    for (const Member& member : std::vector(team.members)) {
        // The loop goes over a copy of the members, since RemoveMember erases from team.members
        // itself. A seeded member never has a row in team_members, and without the first test
        // would be taken for one whose account has gone.
        if (!IsSimulated(member.playerTag) &&
            !m_host.database.First("SELECT player FROM team_members WHERE tag = ?", {member.playerTag})) {
            RemoveMember(team, member.playerTag);
        }
    }
    std::erase_if(team.teamRequests, [this](const Teams::TeamJoinRequest& request) {
        // Here the standings are asked and not team_members, because one who asks to join need not
        // be in any team.
        return !IsSimulated(request.playerTag) &&
               !m_host.database.First("SELECT 1 FROM player_standings WHERE tag = ?", {request.playerTag});
    });
    // From the standings, which hold just what a member shows: every list of teams views each of theirs, and a whole
    // record may hold hundreds of kilobytes.
    for (Member& member : team.members) {
        // The seeded members have no account to refresh them from; what their team's record says
        // is all there is.
        if (IsSimulated(member.playerTag)) continue;
        if (const auto row = m_host.database.First(
                "SELECT nick, avatar, saga_level FROM player_standings WHERE tag = ?", {member.playerTag})) {
            member.name = row->Text(0);
            member.avatar = static_cast<int>(row->Int(1));
            member.sagaLevel = static_cast<int>(row->Int(2));
            member.playerLevel = member.sagaLevel;
        }
    }
    // Worked out afresh for each viewer, whatever the record held; -1 stays for one who is not in
    // the team.
    team.playerIndex = -1;
    for (std::size_t index = 0; index < team.members.size(); ++index) {
        if (team.members[index].playerTag == viewer.tag) team.playerIndex = static_cast<int>(index);
    }
    const bool isMember = team.playerIndex >= 0;
    const bool isLeader = isMember && team.members[team.playerIndex].role == Role::leader;

    // This has to come before the requests are cut down below: a player who is waiting is not the
    // leader, and would otherwise lose sight of their own request when the list is cleared.
    for (const Teams::TeamJoinRequest& request : team.teamRequests) {
        if (request.playerTag == viewer.tag) {
            team.playerTeamRequest = PlayerTeamRequest{.updated = request.created, .status = request.status};
        }
    }
    // Only the leader sees who asks, and only what waits for an answer.
    if (isLeader) {
        // Rejected requests stay in the stored record for the sake of Join's cooldown, and are
        // only hidden from the leader here.
        std::erase_if(team.teamRequests,
                      [](const auto& request) { return request.status != TeamJoinRequestStatus::pending; });
    } else {
        team.teamRequests.clear();
    }
    team.lastLivesRequestTime = 0;
    if (isMember) {
        for (const LifeRequest& request : team.livesRequests) {
            if (request.playerTag == viewer.tag) team.lastLivesRequestTime = request.created;
        }
    } else {
        team.livesRequests.clear();
    }
    team.chatToken.clear();
    if (withToken && isMember) {
        team.chatToken = ChatTokenOf(viewer.playerId, team.teamId);
        // AddMember writes the row without a token, so the first answer that shows new members
        // their team also makes their token valid. CheckChatToken finds no one by a token until
        // its hash has been stored here.
        m_host.database.Run("UPDATE team_members SET chat_token = ? WHERE player = ?",
                            {Crypto::Sha256Hex(team.chatToken), viewer.playerId});
    }
    return team;
}

// The same for as long as the player stays in the team, so that every answer may carry it, and none other than the
// server can make one. Only its hash is kept, to find the player by.
std::string TeamDirectory::ChatTokenOf(const std::string& playerId, const std::string& teamId) {
    const std::string secret = m_host.database.First("SELECT secret FROM team_secrets WHERE name = 'chat'")->Text(0);
    // The team is part of what is hashed, so a player who changes teams gets another token. Of the
    // hash's 64 hexadecimal digits the first 32 are the token.
    return Crypto::Sha256Hex(secret + "\n" + playerId + "\n" + teamId).substr(0, 32);
}

std::optional<Teams::Team> TeamDirectory::TeamOf(const std::string& playerId) {
    const std::optional<std::string> teamId = TeamIdOf(playerId);
    if (!teamId) return std::nullopt;
    std::optional<Teams::Team> team = Load(*teamId);
    std::optional<PlayerRecord> record = m_players.Find(playerId);
    if (!team || !record) return std::nullopt;
    return View(std::move(*team), {.playerId = playerId, .tag = record->tag, .record = *record}, true);
}

std::optional<Teams::Team> TeamDirectory::TeamOfTag(const std::string& tag) {
    const auto row = m_host.database.First("SELECT player FROM team_members WHERE tag = ?", {tag});
    return row ? TeamOf(row->Text(0)) : std::nullopt;
}

std::optional<std::pair<std::string, std::string>> TeamDirectory::CheckChatToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    // The token is hashed in the same way as when View stored it, so the row is found by the hash
    // alone. The ban is asked about as well, because a banned player keeps the row.
    const auto row = m_host.database.First("SELECT team, tag, player FROM team_members WHERE chat_token = ?",
                                           {Crypto::Sha256Hex(token)});
    if (!row || m_accounts.IsBanned(row->Text(2))) return std::nullopt;
    return std::pair(row->Text(0), row->Text(1));
}

// Asks the team's record and not team_members, so the seeded members, who have no rows there,
// count as members too.
bool TeamDirectory::IsMember(const std::string& teamId, const std::string& tag) {
    const std::optional<Teams::Team> team = Load(teamId);
    return team && team->FindMember(tag);
}

std::vector<std::string> TeamDirectory::SimulatedMembers(const std::string& teamId) {
    std::vector<std::string> tags;
    if (const std::optional<Teams::Team> team = Load(teamId)) {
        for (const Member& member : team->members) {
            if (IsSimulated(member.playerTag)) tags.push_back(member.playerTag);
        }
    }
    return tags;
}

// Tries three sources in turn: the player's own record, which has the latest name and picture;
// then the team's record, which is where the seeded members are found; and last the bare tag with
// picture 0, so that a caller always has something to show.
std::pair<std::string, int> TeamDirectory::DetailsOf(const std::string& teamId, const std::string& tag) {
    const auto row = m_host.database.First("SELECT player FROM team_members WHERE tag = ? AND team = ?", {tag, teamId});
    if (row) {
        if (const std::optional<PlayerRecord> record = m_players.Find(row->Text(0)))
            return {record->nick, record->avatar};
    }
    const std::optional<Teams::Team> team = Load(teamId);
    const Member* member = team ? team->FindMember(tag) : nullptr;
    return member ? std::pair(member->name, member->avatar) : std::pair(tag, 0);
}

std::optional<std::pair<std::string, std::string>> TeamDirectory::MemberNamed(const std::string& name) {
    // Names need not be unique. Real players are looked through before the seeded ones, and the
    // fixed order makes the same name give the same player each time.
    for (const Row& row : m_host.database.Run("SELECT team, tag FROM team_members ORDER BY team, tag")) {
        if (DetailsOf(row.Text(0), row.Text(1)).first == name) return std::pair(row.Text(0), row.Text(1));
    }
    // The invented members live only in their teams' records.
    for (const Row& row : m_host.database.Run("SELECT id FROM team_records ORDER BY id")) {
        const std::optional<Teams::Team> team = Load(row.Text(0));
        for (const Member& member : team ? team->members : std::vector<Member>{}) {
            if (member.name == name && IsSimulated(member.playerTag)) return std::pair(team->teamId, member.playerTag);
        }
    }
    return std::nullopt;
}

// Numbers, dates, stores and announces one line of a team's chat, and returns it with its id and
// time. It does not ask whether the writer may write; callers that are held to a limit use
// TakeChatLine first.
Json TeamDirectory::AddChatMessage(const std::string& teamId, Json message) {
    const auto last = m_host.database.First("SELECT MAX(id) FROM team_chat WHERE team = ?", {teamId});
    // One more than the highest id still kept. The trimming below removes only the lowest ids, so
    // the highest is there to count from and no id is given twice while the chat exists.
    const std::int64_t id = (last ? last->Int(0) : 0) + 1;
    message.Set("id", id);
    // A time that the caller has set is kept, which is how Seed writes lines that lie in the past.
    if (message["time"].IsNull()) message.Set("time", m_host.Now());
    m_host.database.Run("INSERT INTO team_chat (team, id, message) VALUES (?, ?, ?)", {teamId, id, message.Dump()});
    m_host.database.Run("DELETE FROM team_chat WHERE team = ? AND id <= ?", {teamId, id - MostKeptChatMessages});
    // Comes after the insert, so a client that hears of the line can already find it in the stored
    // history.
    if (onChatPost) onChatPost(teamId, message);
    return message;
}

std::vector<Json> TeamDirectory::ChatMessages(const std::string& teamId, std::int64_t beginId, std::int64_t endId,
                                              std::size_t atMost) {
    std::vector<Json> messages;
    for (const Row& row :
         m_host.database.Run("SELECT message FROM team_chat WHERE team = ? AND id >= ? AND id <= ? ORDER BY id DESC",
                             {teamId, beginId, endId})) {
        // Rows come newest first, so stopping here keeps the newest ones of the range, and the
        // reversal below puts them back in the order they were written. Of the ids 1 to 50, a
        // limit of 30 gives 21 to 50.
        if (messages.size() == atMost) break;
        messages.push_back(Json::Parse(row.Text(0)));
    }
    std::ranges::reverse(messages);
    return messages;
}

// View works on a copy, so the caller's team stays complete and may still be changed and saved
// after the answer has been made, as RequestLives does. Without a team the answer holds the result
// alone.
Response TeamDirectory::Answer(const std::string& result, const std::optional<Teams::Team>& team,
                               const Viewer& viewer) {
    Json body = Json::Object({{"result", result}});
    if (team) body.Set("team", ToJson(View(*team, viewer, true)));
    return Response::Of(body);
}

// For answers that must show what is stored: the team is loaded again, so changes that a handler
// has made but not saved do not appear. A player who fails to join a team thus gets the team they
// are in, if any, and not the one they asked for.
Response TeamDirectory::AnswerOwn(const std::string& result, const Viewer& viewer) {
    const std::optional<std::string> teamId = TeamIdOf(viewer.playerId);
    return Answer(result, teamId ? Load(*teamId) : std::nullopt, viewer);
}

// The caller provides the optional that holds the team, and the reference returned points into it,
// so the optional must live as long as the reference is used. A player without a team has no id to
// match the path's and is refused as well.
Teams::Team& TeamDirectory::OwnTeamOrRefuse(std::optional<Teams::Team>& team, const Request& request,
                                            const Viewer& viewer) {
    if (TeamIdOf(viewer.playerId) != request.Value("team")) throw Refusal(Status::Forbidden, "NotAMember");
    team = Load(request.Value("team"));
    if (!team) throw Refusal(Status::NotFound, "NoSuchTeam");
    return *team;
}

// The caller must have taken the player out of any earlier team. The insert replaces the player's
// row, but the earlier team's record would go on listing them.
void TeamDirectory::AddMember(Teams::Team& team, const Viewer& viewer, Role role) {
    team.members.push_back({.playerTag = viewer.tag,
                            .name = viewer.record.nick,
                            .playerLevel = viewer.record.economy.inventory.SagaLevel(),
                            .joined = m_host.Now(),
                            .sagaLevel = viewer.record.economy.inventory.SagaLevel(),
                            .avatar = viewer.record.avatar,
                            .role = role});
    // Their request to join this team has served its purpose, however they came in.
    std::erase_if(team.teamRequests, [&viewer](const auto& request) { return request.playerTag == viewer.tag; });
    m_host.database.Run("INSERT OR REPLACE INTO team_members (player, team, tag) VALUES (?, ?, ?)",
                        {viewer.playerId, team.teamId, viewer.tag});
}

// Does nothing for a tag that is not in the team. The tag must not be a reference into
// team.members: it is used again after the member has been erased, and would then refer to another
// member or to none.
void TeamDirectory::RemoveMember(Teams::Team& team, const std::string& tag) {
    const Member* member = team.FindMember(tag);
    if (!member) return;
    // Read before the erase, after which `member` no longer points to this member.
    const bool wasLeader = member->role == Role::leader;
    std::erase_if(team.members, [&tag](const Member& each) { return each.playerTag == tag; });
    std::erase_if(team.livesRequests, [&tag](const LifeRequest& request) { return request.playerTag == tag; });
    // A team is never left without a leader.
    if (wasLeader && !team.members.empty() && !team.FindLeader()) team.members.front().role = Role::leader;
    m_host.database.Run("DELETE FROM team_members WHERE tag = ? AND team = ?", {tag, team.teamId});
    // The chat hears of it here, before the caller has saved the team, and closes the member's
    // sockets.
    if (onMemberGone) onMemberGone(team.teamId, tag);
}

bool TeamDirectory::TakeChatLine(const std::string& tag) {
    return TakeWithinAMinute(m_recentChatLines, tag, m_host.Now());
}

bool TeamDirectory::TakePresenceChange(const std::string& tag) {
    // Counted apart from the chat lines, so that a connection that comes and goes does not use up
    // what the player may write.
    return TakeWithinAMinute(m_recentPresenceChanges, tag, m_host.Now());
}

// The tags not heard from in a minute are forgotten whenever there are twice as many as were left the last time, so
// that only those of about the last minute are kept, rather than every player's who has ever taken part.
bool TeamDirectory::TakeWithinAMinute(RecentTimes& recent, const std::string& tag, std::int64_t now) {
    std::deque<std::int64_t>& times = recent.byTag[tag];
    // The times were added in order, so the oldest are at the front. After twenty lines in the
    // first twenty seconds, the next is let through once 60 seconds have passed since the first,
    // which is dropped here.
    while (!times.empty() && times.front() <= now - MillisecondsPerMinute) {
        times.pop_front();
    }
    // A refused attempt is not noted, so trying again and again does not lengthen the wait.
    if (times.size() >= MostChatLinesAMinute) return false;
    times.push_back(now);
    constexpr std::size_t FewestBeforeForgetting = 64;
    // If 100 tags were left the last time, the next clearing comes at 264. The tag just counted
    // survives it, because its newest time is now.
    if (recent.byTag.size() >= 2 * recent.keptAtLastForgetting + FewestBeforeForgetting) {
        std::erase_if(recent.byTag, [now](const auto& entry) {
            return entry.second.empty() || entry.second.back() <= now - MillisecondsPerMinute;
        });
        recent.keptAtLastForgetting = recent.byTag.size();
    }
    return true;
}

bool TeamDirectory::HasTeamsOpen(const Viewer& viewer) {
    const int level =
        m_configuration.Document()["GameParameterData"]["TeamRequiredPlayerLevel"].IntOr(DefaultTeamsLevel);
    return viewer.record.economy.inventory.SagaLevel() >= level;
}

int TeamDirectory::MostInboxMessages() {
    return m_configuration.Document()["GameParameterData"]["MaxInboxMessages"].IntOr(DefaultMaxInboxMessages);
}

void TeamDirectory::PostStatus(const Teams::Team& team, const Member& member, const std::string& status) {
    AddChatMessage(team.teamId, Json::Object({{"type", "ChatStatusMessage"},
                                              {"tag", member.playerTag},
                                              {"nick", member.name},
                                              {"avatar", member.avatar},
                                              {"status", status}}));
}

// The lists choose their teams by the listings, in the order of the teams' ids, and read only the records that they
// show.
Response TeamDirectory::Recommend(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    Json teams = Json::Array();
    // Full teams and those above the player's level are left out, while teams that take members
    // only on request are among them. The teams are viewed without a token, so that reading a list
    // writes no token's hash.
    for (const Row& row : m_host.database.Run(
             "SELECT record FROM team_listings JOIN team_records USING (id) WHERE members < ? AND required_level <= ? "
             "ORDER BY team_listings.id LIMIT ?",
             {MaxMembers, viewer.record.economy.inventory.SagaLevel(), RecommendedTeams})) {
        teams.Add(ToJson(View(FromJsonText<Teams::Team>(row.Text(0)), viewer, false)));
    }
    return Response::Of(Json::Object({{"teams", teams}}));
}

Response TeamDirectory::Search(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    const std::string keyword = Strings::ToLower(request.Value("keyword"));
    const std::string country = request.Value("country");
    // Text that does not parse as a number falls back to 1 and to MaxMembers, so a malformed bound
    // widens the search and does not fail it.
    const int minSize = Json::TryParse(request.Value("minSize")).value_or(Json(1)).IntOr(1);
    const int maxSize = Json::TryParse(request.Value("maxSize")).value_or(Json(MaxMembers)).IntOr(MaxMembers);
    // Only the exact word "false" hides these teams; any other value shows them.
    const bool showFull = request.Value("showFull") != "false";
    const bool showClosed = request.Value("showClosed") != "false";
    // A team is found whose name, in small letters, holds the keyword's byte for byte, or whose tag is the keyword.
    Json teams = Json::Array();
    // The keyword "VEN" is put in small letters and finds "acorn avengers". The parameters are
    // numbered because some of them are used twice. An empty country, or a 1 for showFull or
    // showClosed, switches its own condition off.
    for (const Row& row : m_host.database.Run(
             "SELECT record FROM team_listings JOIN team_records USING (id) "
             "WHERE (instr(CAST(team_listings.name AS BLOB), CAST(?1 AS BLOB)) > 0 OR team_listings.tag = ?1) "
             "AND members BETWEEN ?2 AND ?3 AND (?4 = '' OR country = ?4) AND (?5 OR members < ?6) "
             "AND (?7 OR NOT closed) ORDER BY team_listings.id LIMIT ?8",
             {keyword, minSize, maxSize, country, static_cast<std::int64_t>(showFull), MaxMembers,
              static_cast<std::int64_t>(showClosed), FoundTeams})) {
        teams.Add(ToJson(View(FromJsonText<Teams::Team>(row.Text(0)), viewer, false)));
    }
    return Response::Of(Json::Object({{"teams", teams}}));
}

Response TeamDirectory::Mine(const Request& request) {
    return AnswerOwn("Success", ViewerOf(request));
}

// Everything that can be refused is checked before the coins are taken, and the coins are taken
// before the player leaves their old team, so a failed attempt costs neither.
Response TeamDirectory::Create(const Request& request) {
    Viewer viewer = ViewerOf(request);
    if (!HasTeamsOpen(viewer)) throw Refusal(Status::Forbidden, "TeamsLocked");
    Teams::Team wanted = FromJsonText<Teams::Team>(request.body);
    wanted.Validate();
    RefuseUnlessCountry(wanted.country);
    if (!IsAcceptableText(wanted.name, LongestName, 2)) return Answer("InvalidTeamName", std::nullopt, viewer);
    if (!IsAcceptableText(wanted.description, LongestDescription, 0)) {
        return Answer("InvalidTeamDescription", std::nullopt, viewer);
    }
    const int cost = m_configuration.Document()["GameParameterData"]["TeamCreateCost"].IntOr(DefaultCreateCost);
    if (!viewer.record.economy.Withdraw({ItemType::Currency, cost, ItemIds::CurrencyHardCoin})) {
        return Answer("CreateTeamFailedNotEnoughCoins", std::nullopt, viewer);
    }
    // The withdrawal has only changed the viewer's copy of the record; this is what makes the
    // player pay.
    m_players.Save(viewer.playerId, viewer.record);

    if (const std::optional<std::string> old = TeamIdOf(viewer.playerId)) {
        if (std::optional<Teams::Team> team = Load(*old)) {
            // If the player was the last one in the old team, the Save after this deletes that
            // team.
            RemoveMember(*team, viewer.tag);
            Save(*team);
        }
    }
    std::string tag;
    do {
        // Six random bytes give twelve hexadecimal digits, of which the first six are the tag. It
        // must be one that no team has: the column is unique, and the INSERT OR REPLACE in Save
        // would push the other team's record out.
        tag = Strings::ToUpper(Crypto::ToHex(m_host.RandomBytes(TagLength)).substr(0, TagLength));
    } while (m_host.database.First("SELECT id FROM team_records WHERE tag = ?", {tag}));
    // The time is part of the id, as in "3fa9c1-1728000000000", so that a tag that is drawn again
    // after its team has gone still makes a different id.
    Teams::Team team{.teamId = Strings::ToLower(tag) + "-" + std::to_string(m_host.Now()),
                     .tag = tag,
                     .name = wanted.name,
                     .type = wanted.type,
                     .emblem = std::clamp(wanted.emblem, 1, 24),
                     .description = wanted.description,
                     .country = wanted.country,
                     .requiredPlayerLevel = std::max(0, wanted.requiredPlayerLevel)};
    // Must come before the Save, which deletes a team that has no members.
    AddMember(team, viewer, Role::leader);
    Save(team);
    return Answer("Success", team, viewer);
}

Response TeamDirectory::Update(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    std::optional<Teams::Team> stored;
    Teams::Team& team = OwnTeamOrRefuse(stored, request, viewer);
    const Member* player = team.FindMember(viewer.tag);
    // The lookup above relies on team_members and the record agreeing: OwnTeamOrRefuse has checked
    // the row, and the member is then expected in the record.
    if (player->role != Role::leader) return AnswerOwn("UpdateTeamFailedNotLeader", viewer);
    Teams::Team wanted = FromJsonText<Teams::Team>(request.body);
    wanted.Validate();
    RefuseUnlessCountry(wanted.country);
    if (!IsAcceptableText(wanted.description, LongestDescription, 0))
        return AnswerOwn("InvalidTeamDescription", viewer);
    // Only these fields are taken over from the request. A name sent along has no effect, and a
    // higher required level does not touch those who are already members.
    team.type = wanted.type;
    // An emblem outside the range is moved to its nearest end, so 0 becomes 1 and 30 becomes 24.
    team.emblem = std::clamp(wanted.emblem, 1, 24);
    team.description = wanted.description;
    team.country = wanted.country;
    team.requiredPlayerLevel = std::max(0, wanted.requiredPlayerLevel);
    Save(team);
    return Answer("Success", team, viewer);
}

Response TeamDirectory::Join(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    std::optional<Teams::Team> team = Load(request.Value("team"));
    if (!team) throw Refusal(Status::NotFound, "NoSuchTeam");
    // Joining a team twice succeeds again, but adds no second member and writes nothing to the
    // chat.
    if (team->FindMember(viewer.tag)) return Answer("Success", team, viewer);
    // Two levels have to be reached: the one at which teams open for everyone, and the one that
    // this team asks for.
    if (!HasTeamsOpen(viewer) || viewer.record.economy.inventory.SagaLevel() < team->requiredPlayerLevel) {
        return AnswerOwn("JoinFailedPlayerLevel", viewer);
    }
    if (static_cast<int>(team->members.size()) >= MaxMembers) return AnswerOwn("JoinFailedTeamFull", viewer);
    if (team->type == TeamType::request) {
        // A request stands, answered or not, for the join cooldown; only then may the player ask again.
        const std::int64_t cooldown = m_configuration.Document()["GameParameterData"]["teamJoinCooldownMinutes"].IntOr(
                                          DefaultJoinCooldownMinutes) *
                                      MillisecondsPerMinute;
        const auto asked = std::ranges::find(team->teamRequests, viewer.tag, &Teams::TeamJoinRequest::playerTag);
        // With the default of 1440 minutes, a player who was rejected at noon can ask again from
        // noon the next day. The time counts from the rejection, because ActOnPlayer sets
        // `created` anew when it rejects.
        if (asked != team->teamRequests.end() && m_host.Now() - asked->created < cooldown) {
            if (asked->status == TeamJoinRequestStatus::pending) return Answer("JoinRequestPending", team, viewer);
            if (asked->status == TeamJoinRequestStatus::rejected) return AnswerOwn("Failed", viewer);
        }
        // Takes out the player's own earlier request, so that each player has one at most in a
        // team.
        std::erase_if(team->teamRequests, [&viewer](const auto& each) { return each.playerTag == viewer.tag; });
        // The oldest requests give way to the new one.
        std::vector<Teams::TeamJoinRequest>& requests = team->teamRequests;
        if (std::ssize(requests) >= MostJoinRequests) {
            // The list need not be in order of time, since a rejection renews the time of a
            // request where it stands, so it is sorted before the front is cut off. If 50 were the
            // most, 49 would be kept and the new one would make 50.
            std::ranges::stable_sort(requests, {}, &Teams::TeamJoinRequest::created);
            requests.erase(requests.begin(), requests.end() - (MostJoinRequests - 1));
        }
        requests.push_back({.playerTag = viewer.tag,
                            .name = viewer.record.nick,
                            .created = m_host.Now(),
                            .status = TeamJoinRequestStatus::pending});
        // The player stays in the team they have while the request waits; nothing is left or
        // joined until the leader answers.
        Save(*team);
        return Answer("JoinRequestPending", team, viewer);
    }
    // All refusals lie above, so a join that fails does not cost the player the team they were in.
    if (const std::optional<std::string> old = TeamIdOf(viewer.playerId)) {
        if (std::optional<Teams::Team> oldTeam = Load(*old)) {
            RemoveMember(*oldTeam, viewer.tag);
            Save(*oldTeam);
        }
    }
    // AddMember puts the newcomer last, which the status line below relies on when it takes
    // members.back().
    AddMember(*team, viewer, Role::member);
    Save(*team);
    // One who comes and goes over and over is not let to fill the chat with it.
    if (TakeChatLine(viewer.tag)) PostStatus(*team, team->members.back(), "JoinTeam");
    return Answer("Success", team, viewer);
}

Response TeamDirectory::Leave(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    std::optional<Teams::Team> stored;
    Teams::Team& team = OwnTeamOrRefuse(stored, request, viewer);
    RemoveMember(team, viewer.tag);
    Save(team);
    return Answer("Success", std::nullopt, viewer);
}

// What a leader does to another player: accept and reject work on a waiting request, promote and
// kick on a member. Whoever is not the leader gets their own team back unchanged.
Response TeamDirectory::ActOnPlayer(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    std::optional<Teams::Team> stored;
    Teams::Team& team = OwnTeamOrRefuse(stored, request, viewer);
    if (team.FindMember(viewer.tag)->role != Role::leader) return AnswerOwn("UpdateTeamFailedNotLeader", viewer);
    const std::string& tag = request.Value("player");
    const std::string& action = request.Value("action");
    if (action == "accept" || action == "reject") {
        const auto asked = std::ranges::find_if(team.teamRequests, [&tag](const auto& each) {
            return each.playerTag == tag && each.status == TeamJoinRequestStatus::pending;
        });
        // An action on a request that is no longer waiting, such as a second press of the same
        // button, changes nothing.
        if (asked == team.teamRequests.end()) return AnswerOwn("Failed", viewer);
        if (action == "reject") {
            // The request is marked and not erased, because Join finds the mark and holds the
            // player to the cooldown, counted from the time set on the next line.
            asked->status = TeamJoinRequestStatus::rejected;
            asked->created = m_host.Now();
            Save(team);
            return Answer("Success", team, viewer);
        }
        if (static_cast<int>(team.members.size()) >= MaxMembers) return AnswerOwn("JoinFailedTeamFull", viewer);
        // The left join gives a row with an empty team for a player who is in none, and no row at
        // all for a tag without a standing. Both cases are told apart below: only a player who
        // exists and has no team is let in.
        const auto row = m_host.database.First(
            "SELECT player_standings.player, team_members.team FROM player_standings LEFT JOIN team_members "
            "ON team_members.player = player_standings.player WHERE player_standings.tag = ?",
            {tag});
        if (!row) return AnswerOwn("Failed", viewer);
        // Nor is a banned player let in while the ban lasts, though they asked before it: they could not join
        // themselves.
        if (!row->Text(1).empty() || m_accounts.IsBanned(row->Text(0))) return AnswerOwn("Failed", viewer);
        const std::optional<PlayerRecord> record = m_players.Find(row->Text(0));
        // A viewer is put together for the one who asked, since AddMember takes the name, level
        // and tag from it and would otherwise add the leader a second time.
        AddMember(team, {.playerId = row->Text(0), .tag = tag, .record = *record}, Role::member);
        Save(team);
        // Counted as the member's own join, however often they are let in.
        if (TakeChatLine(tag)) PostStatus(team, team.members.back(), "JoinTeam");
        return Answer("Success", team, viewer);
    }
    Member* member = nullptr;
    for (Member& each : team.members) {
        if (each.playerTag == tag) member = &each;
    }
    // Leaders cannot act on themselves, so from here on `member` is somebody else; to go, a leader
    // uses Leave.
    if (!member || tag == viewer.tag) return AnswerOwn("Failed", viewer);
    if (action == "promote") {
        // The old leader steps down before the new one is named, so the team is saved with a
        // single leader.
        for (Member& each : team.members) {
            if (each.playerTag == viewer.tag) each.role = Role::member;
        }
        member->role = Role::leader;
        const Member promoted = *member;
        Save(team);
        // Handing the lead back and forth is not let to fill the chat with it either.
        if (TakeChatLine(viewer.tag)) PostStatus(team, promoted, "Promote");
    } else if (action == "kick") {
        RemoveMember(team, tag);
        Save(team);
    } else {
        throw Refusal(Status::NotFound, "NoSuchAction");
    }
    return Answer("Success", team, viewer);
}

// Records a request for lives, announces it in the chat, and lets seeded members answer it on the
// spot. The team is saved twice: once with the bare request, from which the answer is made, and
// again with the help that came in.
Response TeamDirectory::RequestLives(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    std::optional<Teams::Team> stored;
    Teams::Team& team = OwnTeamOrRefuse(stored, request, viewer);
    const std::int64_t now = m_host.Now();
    const std::int64_t interval = m_configuration.Document()["GameParameterData"]["teamLivesRequestIntervalMins"].IntOr(
                                      DefaultLivesIntervalMinutes) *
                                  MillisecondsPerMinute;
    for (const LifeRequest& old : team.livesRequests) {
        if (old.playerTag == viewer.tag && now - old.created < interval) return AnswerOwn("RequestLivesFailed", viewer);
    }
    // The player's own record remembers the last request too, because RemoveMember drops a
    // member's requests from the team: leaving and joining again would otherwise allow a new one
    // at once. TakeChatLine comes last, so a request refused for its time takes nothing from the
    // allowance.
    if (now - viewer.record.lastLivesRequest < interval || !TakeChatLine(viewer.tag)) {
        return AnswerOwn("RequestLivesFailed", viewer);
    }
    // What is left of the player's here is older than the interval and gives way, so each member
    // has one open request at most.
    std::erase_if(team.livesRequests, [&viewer](const LifeRequest& old) { return old.playerTag == viewer.tag; });
    LifeRequest asked{.nick = viewer.record.nick,
                      .avatar = viewer.record.avatar,
                      .requestId = Crypto::ToHex(m_host.RandomBytes(8)),
                      .playerTag = viewer.tag,
                      .created = now};
    Json message = Json::Object({{"type", "LivesRequested"},
                                 {"tag", viewer.tag},
                                 {"nick", asked.nick},
                                 {"avatar", asked.avatar},
                                 {"livesRequestId", asked.requestId},
                                 {"created", now}});
    AddChatMessage(team.teamId, message);

    team.livesRequests.push_back(asked);
    Save(team);
    // The answer tells of the request as it was made; the team mates' answers come after it, over the chat.
    Response answer = Answer("Success", team, viewer);

    // The seeded members are kind: the two who helped most send a life at once.
    std::vector<Member*> helpers;
    for (Member& member : team.members) {
        if (IsSimulated(member.playerTag)) helpers.push_back(&member);
    }
    // Only the pointers are sorted, and the members keep their places. The pointers stay good as
    // long as nothing is added to or erased from team.members, which holds until the end of this
    // method.
    std::ranges::sort(helpers, [](const Member* a, const Member* b) { return a->livesSent > b->livesSent; });
    PlayerRecord record = viewer.record;
    record.lastLivesRequest = now;
    LifeRequest& answered = team.livesRequests.back();
    // With room for 10 messages and 9 in the inbox, one helper can send; with 10 or more, none.
    // Without the max, a fuller inbox would give a negative number, which as an unsigned size
    // would be huge.
    const std::size_t room =
        static_cast<std::size_t>(std::max(0, MostInboxMessages() - static_cast<int>(record.inbox.size())));
    for (std::size_t index = 0; index < helpers.size() && index < 2 && index < room; ++index) {
        Member& helper = *helpers[index];
        helper.livesSent += 1;
        // Marks the helper as having answered this request, in the same list to which SendLives
        // adds a player.
        answered.senderTags.push_back(helper.playerTag);
        // The number comes from a count that only goes up and not from the size of the inbox, so
        // messages get different ids even after others have been taken out.
        record.inbox.push_back({.messageId = Format("{0}-{1}", viewer.tag, ++record.inboxCount),
                                .created = now,
                                .senderTag = helper.playerTag,
                                .senderName = helper.name,
                                .senderIcon = helper.avatar});
        message.Set("type", "LivesDonated");
        message.Set("tag", helper.playerTag);
        message.Set("nick", helper.name);
        message.Set("avatar", helper.avatar);
        message.Remove("id");
        // AddChatMessage keeps a time that it finds in the message, so none may be left from an
        // earlier line.
        message.Remove("time");
        AddChatMessage(team.teamId, message);
    }
    // Saved even when nobody helped, because the time of this request has to be remembered.
    m_players.Save(viewer.playerId, record);
    Save(team);
    return answer;
}

Response TeamDirectory::SendLives(const Request& request) {
    Viewer viewer = ViewerOf(request);
    std::optional<Teams::Team> stored;
    Teams::Team& team = OwnTeamOrRefuse(stored, request, viewer);
    const auto asked = std::ranges::find(team.livesRequests, request.Value("request"), &LifeRequest::requestId);
    // Refuses a request that is not in the team, the player's own, and one that they have already
    // answered. An answered request stays in the list, so that other team mates can still help.
    if (asked == team.livesRequests.end() || asked->playerTag == viewer.tag || asked->HasHelped(viewer.tag)) {
        return AnswerOwn("SendLivesFailed", viewer);
    }
    const auto row = m_host.database.First("SELECT player FROM team_members WHERE tag = ? AND team = ?",
                                           {asked->playerTag, team.teamId});
    // A seeded member who asked has no row and no inbox. The help is then only noted in the team,
    // and the giver is rewarded all the same.
    if (row) {
        std::optional<PlayerRecord> asker = m_players.Find(row->Text(0));
        // Checked before anything has been changed, so that a full inbox costs nobody anything.
        // The asker can never be the viewer here, so saving the asker's record does not collide
        // with the giver's, saved further down.
        if (!asker || static_cast<int>(asker->inbox.size()) >= MostInboxMessages()) {
            return AnswerOwn("SendLivesFailed", viewer);
        }
        asker->inbox.push_back({.messageId = Format("{0}-{1}", asker->tag, ++asker->inboxCount),
                                .created = m_host.Now(),
                                .senderTag = viewer.tag,
                                .senderName = viewer.record.nick,
                                .senderIcon = viewer.record.avatar});
        m_players.Save(row->Text(0), *asker);
    }
    asked->senderTags.push_back(viewer.tag);
    // The giver's coins, which the game shows at once, are only kept when the record has them too.
    const int reward =
        m_configuration.Document()["GameParameterData"]["teamLivesDonateReward"].IntOr(DefaultLivesDonateReward);
    if (reward >= 1) {
        viewer.record.economy.Deposit({ItemType::Currency, reward, ItemIds::CurrencyHardCoin}, m_host.Now());
        m_players.Save(viewer.playerId, viewer.record);
    }
    // The giver's total in the team's record goes up as well, but reaches the database only with
    // the Save below.
    for (Member& member : team.members) {
        if (member.playerTag == viewer.tag) member.livesSent += 1;
    }
    const std::string requestId = asked->requestId;
    Save(team);
    AddChatMessage(team.teamId, Json::Object({{"type", "LivesDonated"},
                                              {"tag", viewer.tag},
                                              {"nick", viewer.record.nick},
                                              {"avatar", viewer.record.avatar},
                                              {"livesRequestId", requestId},
                                              {"created", m_host.Now()}}));
    return Answer("Success", team, viewer);
}

// Only reads: the messages stay in the record, and asking again gives the same ones.
Response TeamDirectory::Inbox(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    return Response::Of(Json::Object({{"inboxMessages", ToJson(viewer.record.inbox)}}));
}

Response TeamDirectory::Report(const Request& request) {
    const Viewer viewer = ViewerOf(request);
    const ReportMessageRequest report = FromJsonText<ReportMessageRequest>(request.body);
    const std::optional<std::pair<std::string, std::string>> chat = CheckChatToken(report.chatToken);
    // A valid token is not enough; it must be the reporter's own, or a report could be filed with
    // another member's.
    if (!chat || chat->second != viewer.tag) return Response::Of(Json::Object({{"status", "Failed"}}));
    // The token only proves who reports, and is not kept; the team whose message it is stands in its place.
    Json kept = ToJson(report);
    kept.Remove("chatToken");
    kept.Set("team", chat->first);
    m_host.database.Run("INSERT INTO team_reports (player, report) VALUES (?, ?)", {viewer.playerId, kept.Dump()});
    // Runs after the insert, so the new report is among the newest that stay. If 5 were kept, a
    // sixth would remove the player's oldest one and leave other players' reports alone.
    m_host.database.Run(
        "DELETE FROM team_reports WHERE player = ? AND rowid NOT IN "
        "(SELECT rowid FROM team_reports WHERE player = ? ORDER BY rowid DESC LIMIT ?)",
        {viewer.playerId, viewer.playerId, MostKeptReports});
    return Response::Of(Json::Object({{"status", "Success"}}));
}

} // namespace Server
