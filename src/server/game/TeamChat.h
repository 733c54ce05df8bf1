#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/http/HttpMessages.h"

class Json;

namespace Server {

class Host;
class ServerSocket;
class TeamDirectory;

// The team chat's server: a socket per player, on the channel of the team that its header names. A socket is heard
// only after its first request proves, with the chat token of the player's latest state, that its player belongs to
// that team, and every later message is checked against the membership again. What a member writes is kept as it
// was typed, within a length; the client shows it as plain text. A member writes at most a few messages a minute, so
// that no one can push the team's history out of what it keeps.
class TeamChat {
public:
    TeamChat(Host& host, TeamDirectory& teams);

    // The listener has accepted a socket at the chat's path; its messages are to be handed to Receive.
    int Open(const Request& request, const std::shared_ptr<ServerSocket>& socket);
    void Receive(int session, const std::string& text);
    void Closed(int session);
    // Tells the sender of a request that could not be carried out, such as one that the disk refused, that it failed.
    void Unanswered(int session, const std::string& text);

private:
    struct Session {
        std::shared_ptr<ServerSocket> socket;
        std::string channel;
        std::string tag;
        bool started = false;
    };

    void Start(int id, Session& session, const Json& request);
    void Reply(Session& session, std::int64_t requestId, const std::string& status);
    void Refuse(int id, const std::string& reason);
    // The member's last socket on the team's channel has gone: the team hears that they are off.
    void GoneOff(const std::string& channel, const std::string& tag, int except);
    // To every started socket of the team, but the one left out.
    void Broadcast(const std::string& teamId, const Json& message, int except = 0);
    void AddControls(Host& host);

    Host& m_host;
    TeamDirectory& m_teams;
    std::map<int, Session> m_sessions;
    int m_lastSession = 0;
    bool m_silent = false;
    // By team, the players whom the controls keep online in the chat though no socket of theirs is open.
    std::map<std::string, std::set<std::string>> m_present;
    // By team, the players whom its sockets have been told are online: a member is online from their first socket to
    // their last, however many devices they use.
    std::map<std::string, std::set<std::string>> m_shownOnline;
};

} // namespace Server
