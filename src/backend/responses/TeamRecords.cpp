/*
 * Names the JSON keys of teams, their members and their requests, and answers questions about
 * them. The finders return pointers into the team's own member list, or null without a match, and
 * these hold only until that list changes. A life request is made from a chat message, and
 * donations then add the helpers' tags to it.
 */
#include "backend/responses/TeamRecords.h"

#include <algorithm>

#include "backend/responses/ChatMessages.h"
#include "core/util/text/StringUtils.h"
#include "engine/reflect/Describe.h"

DESCRIBE(Member) {
    FIELDS(playerTag, name, playerLevel, joined, sagaLevel, avatar, livesSent, role, medals);
}

DESCRIBE(PlayerTeamRequest) {
    FIELDS(updated, status);
}

DESCRIBE(LifeRequest) {
    FIELDS(nick, avatar, requestId, playerTag, created, senderTags);
}

DESCRIBE(Teams::TeamJoinRequest) {
    FIELDS(playerTag, name, created, status);
}

DESCRIBE(Teams::Team) {
    FIELDS(teamId, tag, name);
    type.Field("type", &Self::type);
    FIELDS(emblem, description, country, requiredPlayerLevel, playerIndex, members, lastLivesRequestTime, chatToken,
           teamRequests, livesRequests, playerTeamRequest);
}

DESCRIBE(ReportMessageRequest) {
    FIELDS(type, topic, chatToken, messageId);
}

// `senderTags` is left out and so starts empty; AddDonate fills it.
LifeRequest LifeRequest::Set(const Chat::LifeRequestMessage& message) {
    return {.nick = message.Nick,
            .avatar = message.Avatar,
            .requestId = message.RequestId,
            .playerTag = message.Tag,
            .created = message.Created};
}

void LifeRequest::AddDonate(const LifeDonateMessage& donation) {
    // A tag goes in once, so two donations from one player still count as one helper.
    if (!HasHelped(donation.Tag)) senderTags.push_back(donation.Tag);
}

bool LifeRequest::HasHelped(const std::string& tag) const {
    return std::ranges::find(senderTags, tag) != senderTags.end();
}

namespace Teams {

// Replaces the team's name and description with what ValidateString returns for them. Members'
// names are left as they are.
void Team::Validate() {
    name = StringUtils::ValidateString(name);
    description = StringUtils::ValidateString(description);
}

const Member* Team::LocalPlayer() const {
    // An index of -1, or one equal to the number of members, gives null, and so does any index
    // into an empty team.
    return playerIndex >= 0 && playerIndex < static_cast<int>(members.size()) ? &members[playerIndex] : nullptr;
}

bool Team::LocalPlayerIsLeader() const {
    const Member* player = LocalPlayer();
    return player && player->role == Role::leader;
}

const Member* Team::FindLeader() const {
    // Takes the first leader in list order.
    const auto leader = std::ranges::find(members, Role::leader, &Member::role);
    return leader != members.end() ? &*leader : nullptr;
}

const Member* Team::FindMember(const std::string& tag) const {
    const auto member = std::ranges::find(members, tag, &Member::playerTag);
    return member != members.end() ? &*member : nullptr;
}

// Adds up `livesSent` over the members; an empty team gives 0.
int Team::GetWeeklyHelpsSum() const {
    int sum = 0;
    for (const Member& member : members) {
        sum += member.livesSent;
    }
    return sum;
}

} // namespace Teams
