/*
 * Lists the fields of the team records for reflection, which the JSON for the server and the save
 * file relies on.
 */
#include "social/teams/TeamRecords.h"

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
    // Written out by hand because "type" already names the description being built in this body.
    type.Field("type", &Self::type);
    FIELDS(emblem, description, country, requiredPlayerLevel, playerIndex, members, lastLivesRequestTime, chatToken,
           teamRequests, livesRequests, playerTeamRequest);
}
