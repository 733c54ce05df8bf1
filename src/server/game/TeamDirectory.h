#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "server/game/PlayerStore.h"
#include "server/http/HttpMessages.h"

class Json;

namespace Server {

class Accounts;
class Configuration;
class Host;

// The players' teams, their join and life requests, and each team's chat history. A team is stored whole, as JSON,
// with its members by tag; a member whom no account stands behind is one of the teams that the server seeds, so that
// a new player has teams to find and chats that are not empty.
//
// Every route acts for the player whose token it bears, and only on that player's own team or request.
class TeamDirectory {
public:
    static constexpr int MaxMembers = 50;
    static constexpr std::size_t LongestName = 24;
    static constexpr std::size_t LongestDescription = 120;
    static constexpr std::size_t LongestChatText = 150;
    // A team's chat keeps its newest messages, far more than anyone scrolls back through.
    static constexpr std::int64_t MostKeptChatMessages = 1000;
    // The reports of chat messages that a player has made, the newest kept.
    static constexpr std::int64_t MostKeptReports = 200;
    // The requests to join a team that it keeps, the newest, far more than a leader looks through: anyone may ask, and
    // every answer that shows the team reads them all.
    static constexpr int MostJoinRequests = 100;

    // The chat hears of what a team request tells its members: a member joined, was promoted, asked for lives.
    using ChatPost = std::function<void(const std::string& teamId, const Json& message)>;

    TeamDirectory(Host& host, Accounts& accounts, Configuration& configuration);

    // The player's team as that player sees it, with a fresh chat token; none without one.
    std::optional<Teams::Team> TeamOf(const std::string& playerId);
    std::optional<Teams::Team> TeamOfTag(const std::string& tag);
    // The team of the player whose chat token this is, and the player's tag.
    std::optional<std::pair<std::string, std::string>> CheckChatToken(const std::string& token);
    bool IsMember(const std::string& teamId, const std::string& tag);
    // Stores a chat message under the next id of its team, forgets the oldest beyond those kept, and hands it on.
    Json AddChatMessage(const std::string& teamId, Json message);
    std::vector<Json> ChatMessages(const std::string& teamId, std::int64_t beginId, std::int64_t endId,
                                   std::size_t atMost);
    // The members whom no account stands behind.
    std::vector<std::string> SimulatedMembers(const std::string& teamId);
    // The nick and badge of a member, as the chat shows them.
    std::pair<std::string, int> DetailsOf(const std::string& teamId, const std::string& tag);
    // The team and tag of the player in a team who goes by the name, for the controls that speak for them.
    std::optional<std::pair<std::string, std::string>> MemberNamed(const std::string& name);
    // Notes a line of the member in the chat now, unless the member has had as many as are let through in a minute.
    bool TakeChatLine(const std::string& tag);
    // The same for the member's coming online or going off in the chat, which every socket of the team hears.
    bool TakePresenceChange(const std::string& tag);

    ChatPost onChatPost;
    // Told when a member leaves, is kicked, is banned or goes with their account: the team's id and the member's tag.
    std::function<void(const std::string& teamId, const std::string& tag)> onMemberGone;

private:
    struct Viewer {
        std::string playerId;
        std::string tag;
        PlayerRecord record;
    };

    void AddRoutes();
    void Seed();
    void BringStartingChatsUpToDate();
    Viewer ViewerOf(const Request& request);
    std::optional<Teams::Team> Load(const std::string& teamId);
    void Save(const Teams::Team& team);
    void SaveListing(const Teams::Team& team);
    std::optional<std::string> TeamIdOf(const std::string& playerId);
    std::string ChatTokenOf(const std::string& playerId, const std::string& teamId);
    // The team as the viewer sees it: members brought up to date, the viewer's place and own request.
    Teams::Team View(Teams::Team team, const Viewer& viewer, bool withToken);
    Response Answer(const std::string& result, const std::optional<Teams::Team>& team, const Viewer& viewer);
    Response AnswerOwn(const std::string& result, const Viewer& viewer);
    Teams::Team& OwnTeamOrRefuse(std::optional<Teams::Team>& team, const Request& request, const Viewer& viewer);
    void AddMember(Teams::Team& team, const Viewer& viewer, Role role);
    void RemoveMember(Teams::Team& team, const std::string& tag);
    void PostStatus(const Teams::Team& team, const Member& member, const std::string& status);
    // The lives that a player's inbox holds at most.
    int MostInboxMessages();
    // Teams open at a level of the saga.
    bool HasTeamsOpen(const Viewer& viewer);

    Response Recommend(const Request& request);
    Response Search(const Request& request);
    Response Mine(const Request& request);
    Response Create(const Request& request);
    Response Update(const Request& request);
    Response Join(const Request& request);
    Response Leave(const Request& request);
    Response ActOnPlayer(const Request& request);
    Response RequestLives(const Request& request);
    Response SendLives(const Request& request);
    Response Inbox(const Request& request);
    Response Report(const Request& request);
    // By tag, when each player's latest lines, or comings and goings, came; and how many tags were left when those
    // not heard from in a minute were last forgotten.
    struct RecentTimes {
        std::map<std::string, std::deque<std::int64_t>> byTag;
        std::size_t keptAtLastForgetting = 0;
    };
    static bool TakeWithinAMinute(RecentTimes& recent, const std::string& tag, std::int64_t now);

    Host& m_host;
    Accounts& m_accounts;
    Configuration& m_configuration;
    PlayerStore m_players;
    RecentTimes m_recentChatLines;
    RecentTimes m_recentPresenceChanges;
};

} // namespace Server
