/*
 * Runs the chat's sockets as sessions: Open registers one, a StartChat request ties it to a
 * member, and Closed takes it out of m_sessions. A written line is not sent on by the code that
 * receives it: it goes to TeamDirectory::AddChatMessage, which numbers and stores it and calls
 * back through onChatPost, so lines that come from the game's team routes reach the sockets in the
 * same way. Refuse closes a socket and ends its part in the chat, but leaves its entry for Closed
 * to erase.
 */
#include "server/game/TeamChat.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/PlayerText.h"
#include "engine/base/Utf8.h"
#include "server/Host.h"
#include "server/game/TeamDirectory.h"
#include "server/http/HttpListener.h"

namespace Server {
namespace {

constexpr int PolicyViolation = 1008;
constexpr std::int64_t LongestHistory = 30;
constexpr std::size_t MostSocketsOfAPlayer = 3;
// The members of a seeded team who are always about.
constexpr std::size_t SimulatedOnline = 2;

bool IsAcceptableChatText(const std::string& text) {
    // The length is counted in UTF-16 units, so an emoji that needs a surrogate pair counts as
    // two.
    if (!PlayerText::IsFitToShow(text) || Utf8::Utf16Length(text) > TeamDirectory::LongestChatText) return false;
    return PlayerText::ShowsAnything(text);
}

// Requests are written by name, but a number is as good.
std::string TypeOf(const Json& request) {
    // The position of a name is its number, so 1 means SendMessage and the order must stay. Any
    // other number, or no type, gives an empty name, which no request has.
    static const char* const Names[] = {"StartChat", "SendMessage", "ReportMessage", "ListMessages"};
    const Json& type = request["type"];
    if (type.IsString()) return type.AsString();
    const std::int64_t number = type.Int64Or(-1);
    return number >= 0 && number < 4 ? Names[number] : "";
}

} // namespace

TeamChat::TeamChat(Host& host, TeamDirectory& teams) : m_host(host), m_teams(teams) {
    // Both callbacks hold a bare pointer to this chat, so it must live for as long as the
    // directory can post a message or drop a member.
    m_teams.onChatPost = [this](const std::string& teamId, const Json& message) { Broadcast(teamId, message); };
    m_teams.onMemberGone = [this](const std::string& teamId, const std::string& tag) {
        m_present[teamId].erase(tag);
        for (auto& [id, session] : m_sessions) {
            // Refuse erases nothing from m_sessions, which this loop depends on as it walks the
            // map.
            if (session.channel == teamId && session.tag == tag) Refuse(id, "Not a member");
        }
    };
    AddControls(host);
}

// A player whose own client is not running can still be online and write, so that one client meets another.
void TeamChat::AddControls(Host& host) {
    // For trying a client against a chat server that takes its sockets but never answers them.
    host.controls.AddAction("chat-silent on|off", [this](const auto& words) { m_silent = words[0] == "on"; });
    const auto member = [this](const std::string& name) {
        const auto found = m_teams.MemberNamed(name);
        if (!found) throw std::invalid_argument("No player in a team is called " + name);
        return *found;
    };
    // With a count, that many texts, each numbered after the text.
    host.controls.AddAction("chat-say NAME TEXT [COUNT]", [this, member](const auto& words) {
        const auto [teamId, tag] = member(words[0]);
        const auto [nick, avatar] = m_teams.DetailsOf(teamId, tag);
        const int count = words.size() > 2 ? std::stoi(words[2]) : 0;
        // A count of 3 sends the text with 1, 2 and 3 after it. Without a count the loop runs
        // once, from 0 to 0, and sends the bare text.
        for (int number = count > 0 ? 1 : 0; number <= count; ++number) {
            const std::string text = number > 0 ? words[1] + " " + std::to_string(number) : words[1];
            // This goes straight to the directory, past TakeChatLine, so the limit of lines a
            // minute does not hold the control back.
            m_teams.AddChatMessage(
                teamId,
                Json::Object(
                    {{"type", "ChatMessage"}, {"tag", tag}, {"nick", nick}, {"avatar", avatar}, {"message", text}}));
        }
    });
    host.controls.AddAction("chat-online NAME on|off", [this, member](const auto& words) {
        const auto [teamId, tag] = member(words[0]);
        const bool online = words[1] == "on";
        // The results of insert and erase tell whether anything changed, so switching a member to
        // the state they are already in is not announced.
        if (online ? !m_present[teamId].insert(tag).second : m_present[teamId].erase(tag) == 0) return;
        const auto [nick, avatar] = m_teams.DetailsOf(teamId, tag);
        Broadcast(teamId, Json::Object({{"id", 0},
                                        {"type", "ChatStatusMessage"},
                                        {"time", m_host.Now()},
                                        {"tag", tag},
                                        {"nick", nick},
                                        {"avatar", avatar},
                                        {"status", online ? "Join" : "Leave"}}));
    });
}

int TeamChat::Open(const Request& request, const std::shared_ptr<ServerSocket>& socket) {
    // Ids begin at 1, so that 0, the default of Broadcast's `except`, leaves nobody out.
    const int id = ++m_lastSession;
    m_sessions[id] = {.socket = socket, .channel = request.Header("kestrom-vorn-channel-id")};
    // The session is registered before this check, since Refuse finds the socket to close through
    // m_sessions.
    if (m_sessions[id].channel.empty()) Refuse(id, "No channel");
    return id;
}

void TeamChat::Receive(int id, const std::string& text) {
    const auto found = m_sessions.find(id);
    if (found == m_sessions.end()) return;
    Session& session = found->second;
    if (m_silent) return;
    const std::optional<Json> request = Json::TryParse(text);
    if (!request || !request->IsObject()) return Refuse(id, "Not a request");
    const std::string type = TypeOf(*request);
    const std::int64_t requestId = (*request)["requestId"].Int64Or(0);

    if (!session.started) {
        if (type != "StartChat") return Refuse(id, "The chat was not started");
        Start(id, session, *request);
        // Start reports a failure only by leaving `started` false.
        if (!session.started) Refuse(id, "Unauthorized");
        return;
    }
    // A player who has left the team hears no more of it.
    if (!m_teams.IsMember(session.channel, session.tag)) return Refuse(id, "Not a member");

    if (type == "SendMessage") {
        const std::string message = (*request)["message"].StringOr("");
        // The text is judged first, so a message that is refused for its text takes nothing from
        // the sender's allowance for the minute.
        if (!IsAcceptableChatText(message) || !m_teams.TakeChatLine(session.tag))
            return Reply(session, requestId, "GeneralError");
        const auto [nick, avatar] = m_teams.DetailsOf(session.channel, session.tag);
        m_teams.AddChatMessage(session.channel, Json::Object({{"type", "ChatMessage"},
                                                              {"tag", session.tag},
                                                              {"nick", nick},
                                                              {"avatar", avatar},
                                                              {"message", message}}));
        // The line has by now been broadcast to the whole team, the sender's socket included, so
        // the sender gets the numbered message before this Ok.
        Reply(session, requestId, "Ok");
    } else if (type == "ListMessages") {
        // Ids begin at 1; a more negative end would run over below.
        const std::int64_t end = std::max<std::int64_t>((*request)["endId"].Int64Or(0), 0);
        // Holds the range to thirty ids: an end of 100 with a begin of 0 reads 71 to 100. An end
        // of 0, or none, finds nothing.
        const std::int64_t begin = std::max((*request)["beginId"].Int64Or(0), end - LongestHistory + 1);
        Json list = Json::Object({{"id", 0}, {"type", "ListMessages"}, {"time", m_host.Now()}});
        list.Set("messages", Json::ArrayOf(m_teams.ChatMessages(session.channel, begin, end, LongestHistory)));
        session.socket->Send(list.Dump());
        // The list carries no request id, so this status after it is what tells the client which
        // request was answered.
        Reply(session, requestId, "Ok");
    } else {
        Reply(session, requestId, "UnknownType");
    }
}

void TeamChat::Start(int id, Session& session, const Json& request) {
    const auto member = m_teams.CheckChatToken(request["chatToken"].StringOr(""));
    // The token has to be known, to belong to the team that the socket's header named, and to name
    // someone whom the team's record still lists.
    if (!member || member->first != session.channel || !m_teams.IsMember(session.channel, member->second)) return;
    session.tag = member->second;
    session.started = true;
    // A player has a socket or two at most, on a device or two; one more takes the place of the oldest.
    std::vector<int> own;
    for (const auto& [otherId, other] : m_sessions) {
        if (other.started && other.tag == session.tag) own.push_back(otherId);
    }
    // The map is in order of ids and ids only grow, so the first one found belongs to the socket
    // that was opened earliest.
    if (own.size() > MostSocketsOfAPlayer) Refuse(own.front(), "Too many sockets");

    // A member is online from their first socket to their last: a second device tells the team nothing new. Nor do a
    // member's comings and goings fill the others' chats: past as many as a minute lets through, the member is not
    // shown coming online, and so not going off either.
    std::set<std::string>& shown = m_shownOnline[session.channel];
    // The order of the two tests matters: a member who is already shown takes nothing from their
    // allowance of presence changes.
    const bool comesOnline = !shown.contains(session.tag) && m_teams.TakePresenceChange(session.tag);
    if (comesOnline) shown.insert(session.tag);

    Json users = Json::Array();
    // The player's own tag goes in first, so that they find themselves in the list even when the
    // others are not told that they came.
    std::vector<std::string> tags = {session.tag};
    for (const std::string& tag : shown) {
        if (std::ranges::count(tags, tag) == 0) tags.push_back(tag);
    }
    for (const std::string& tag : m_present[session.channel]) {
        if (std::ranges::count(tags, tag) == 0) tags.push_back(tag);
    }
    std::size_t simulated = 0;
    for (const std::string& tag : m_teams.SimulatedMembers(session.channel)) {
        if (simulated++ < SimulatedOnline) tags.push_back(tag);
    }
    for (const std::string& tag : tags) {
        users.Add(Json::Object({{"tag", tag}, {"avatar", m_teams.DetailsOf(session.channel, tag).second}}));
    }
    session.socket->Send(
        Json::Object({{"id", 0}, {"type", "ChatUserList"}, {"time", m_host.Now()}, {"users", users}}).Dump());

    // No count gives 10 messages, 0 or less gives 1, and 500 gives 30.
    const std::int64_t count = std::clamp<std::int64_t>(request["messageCount"].Int64Or(10), 1, LongestHistory);
    Json list = Json::Object({{"id", 0}, {"type", "ListMessages"}, {"time", m_host.Now()}});
    list.Set("messages", Json::ArrayOf(m_teams.ChatMessages(session.channel, 0, INT64_MAX, count)));
    session.socket->Send(list.Dump());

    // The others are told last, and this socket is left out: it already has its own tag in the
    // user list.
    if (!comesOnline) return;
    const auto [nick, avatar] = m_teams.DetailsOf(session.channel, session.tag);
    Broadcast(session.channel,
              Json::Object({{"id", 0},
                            {"type", "ChatStatusMessage"},
                            {"time", m_host.Now()},
                            {"tag", session.tag},
                            {"nick", nick},
                            {"avatar", avatar},
                            {"status", "Join"}}),
              id);
}

void TeamChat::Reply(Session& session, std::int64_t requestId, const std::string& status) {
    session.socket->Send(Json::Object({{"id", 0},
                                       {"type", "RequestStatus"},
                                       {"time", m_host.Now()},
                                       {"requestId", requestId},
                                       {"status", status}})
                             .Dump());
}

void TeamChat::Refuse(int id, const std::string& reason) {
    const auto found = m_sessions.find(id);
    if (found == m_sessions.end()) return;
    Session& session = found->second;
    session.socket->Close(PolicyViolation, reason);
    // Clearing `started` here keeps Closed, which comes later for the same id, from announcing the
    // member's leaving a second time.
    if (std::exchange(session.started, false)) GoneOff(session.channel, session.tag, id);
}

void TeamChat::Unanswered(int id, const std::string& text) {
    const auto found = m_sessions.find(id);
    const std::optional<Json> request = Json::TryParse(text);
    // Without a whole number as its request id the sender could not match an answer to the
    // request, so none is sent.
    if (found == m_sessions.end() || !request || !request->IsObject() || !(*request)["requestId"].IsInteger()) return;
    Reply(found->second, (*request)["requestId"].Int64Or(0), "GeneralError");
}

void TeamChat::Closed(int id) {
    const auto found = m_sessions.find(id);
    if (found == m_sessions.end()) return;
    // A copy, because erasing the entry destroys the session that `found` points to, and GoneOff
    // still needs its channel and tag.
    const Session session = found->second;
    m_sessions.erase(found);
    if (session.started) GoneOff(session.channel, session.tag, id);
}

void TeamChat::GoneOff(const std::string& channel, const std::string& tag, int except) {
    for (const auto& [id, session] : m_sessions) {
        if (id != except && session.started && session.channel == channel && session.tag == tag) return;
    }
    // Nothing is erased for a member whose coming was held back by the limit, and then their going
    // is not announced either.
    if (m_shownOnline[channel].erase(tag) == 0) return;
    Broadcast(
        channel,
        Json::Object(
            {{"id", 0}, {"type", "ChatStatusMessage"}, {"time", m_host.Now()}, {"tag", tag}, {"status", "Leave"}}));
}

void TeamChat::Broadcast(const std::string& teamId, const Json& message, int except) {
    const std::string text = message.Dump();
    for (auto& [id, session] : m_sessions) {
        if (id != except && session.started && session.channel == teamId) session.socket->Send(text);
    }
}

} // namespace Server
