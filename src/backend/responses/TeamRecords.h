#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

// A team as the game server sends it. Times are milliseconds since 1970.

enum class TeamType { open, request };
ENUM_NAMES(TeamType, open, request)

enum class Role { leader, member };
ENUM_NAMES(Role, leader, member)

enum class TeamJoinRequestStatus { pending, accepted, rejected, cancelled };
ENUM_NAMES(TeamJoinRequestStatus, pending, accepted, rejected, cancelled)

struct Member {
    DESCRIBED(Member)

    // The higher saga level first, and at equal levels the one who sent more lives.
    static int MemberAscendingSagaHelpsComparer(const Member& a, const Member& b) {
        return a.sagaLevel != b.sagaLevel ? b.sagaLevel - a.sagaLevel : b.livesSent - a.livesSent;
    }

    std::string playerTag;
    std::string name;
    int playerLevel = 0;
    std::int64_t joined = 0;
    int sagaLevel = 0;
    int avatar = 0;
    int livesSent = 0;
    Role role = Role::leader;
    std::map<std::string, int> medals;
};

// The player's own request to join.
struct PlayerTeamRequest {
    DESCRIBED(PlayerTeamRequest)

    std::int64_t updated = 0;
    TeamJoinRequestStatus status = TeamJoinRequestStatus::pending;
};

namespace Chat {
struct LifeRequestMessage;
}
struct LifeDonateMessage;

struct LifeRequest {
    DESCRIBED(LifeRequest)

    static LifeRequest Set(const Chat::LifeRequestMessage& message);
    void AddDonate(const LifeDonateMessage& donation);
    bool HasHelped(const std::string& tag) const;

    std::string nick;
    int avatar = 0;
    std::string requestId;
    std::string playerTag;
    std::int64_t created = 0;
    // Who has sent a life already.
    std::vector<std::string> senderTags;
};

namespace Teams {

struct TeamJoinRequest {
    DESCRIBED(TeamJoinRequest)

    std::string playerTag;
    std::string name;
    std::int64_t created = 0;
    TeamJoinRequestStatus status = TeamJoinRequestStatus::pending;
};

// One with an empty tag counts as no team.
struct Team {
    DESCRIBED(Team)

    std::string teamId;
    std::string tag;
    std::string name;
    TeamType type = TeamType::open;
    int emblem = 0;
    std::string description;
    std::string country;
    int requiredPlayerLevel = 0;
    // The player's place among the members, or -1.
    int playerIndex = -1;
    std::vector<Member> members;
    std::int64_t lastLivesRequestTime = 0;
    std::string chatToken;
    std::vector<TeamJoinRequest> teamRequests;
    std::vector<LifeRequest> livesRequests;
    std::optional<PlayerTeamRequest> playerTeamRequest;

    // Cleans the name and the description as the player typed them.
    void Validate();
    const Member* LocalPlayer() const;
    bool LocalPlayerIsLeader() const;
    const Member* FindLeader() const;
    const Member* FindMember(const std::string& tag) const;
    int GetWeeklyHelpsSum() const;
};

} // namespace Teams

// What a player reports of a chat message.
struct ReportMessageRequest {
    DESCRIBED(ReportMessageRequest)

    enum class ReportType { Unknown, Message, Nick };
    enum class Topic { Unknown, Harassment, Inappropriate, Spam };

    ReportType type = ReportType::Unknown;
    Topic topic = Topic::Unknown;
    std::string chatToken;
    std::int64_t messageId = 0;

    friend ENUM_NAMES(ReportType, Unknown, Message, Nick);
    friend ENUM_NAMES(Topic, Unknown, Harassment, Inappropriate, Spam);
};
