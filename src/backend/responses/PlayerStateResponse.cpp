/*
 * Maps the game server's player state to its members. The base description covers the profile,
 * inventory, chests and most events; the derived one adds the inbox, the team, its requests and
 * the seasonal offers. After reading, OnAfterDeserialize takes the null entries out of the event
 * lists. The event headers are needed here because the state's header only forward-declares those
 * types.
 */
#include "backend/responses/PlayerStateResponse.h"

#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/RaceEventResponse.h"
#include "backend/responses/SeasonalOfferEvent.h"
#include "backend/responses/SinglePlayerEventResponse.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "engine/reflect/Describe.h"

DESCRIBE(PlayerStateResponseBase) {
    type.Field("lastOperationId", &Self::Operation);
    // Profile and inventory are optional, so a state without them can still be held, but IsValid
    // turns it down.
    type.Field("profile", &Self::PlayerProfile);
    type.Field("inventory", &Self::Inventory);
    type.Field("sunChests", &Self::SunChests);
    type.Field("starChests", &Self::StartChests);
    type.Field("avatarStarChests", &Self::AvatarStarChests);
    type.Field("userData", &Self::UserData);
    type.Field("singlePlayerEvents", &Self::SinglePlayerEvents);
    type.Field("serverTime", &Self::serverTime);
    type.Field("brewer", &Self::BrewerStatus);
    type.Field("sunflower", &Self::SunflowerStatus);
    type.Field("slt", &Self::SLT);
    // IsPlayerBanned looks for code 600 in this record.
    type.Field("error", &Self::Error);
    type.Field("endGameEvents", &Self::EndGameEvents);
    type.Field("collectionEvents", &Self::CollectionEvent);
    type.Field("teamVsTeamEvents", &Self::TeamVsTeamEvents);
    type.Field("raceEvents", &Self::RaceEvents);
}

DESCRIBE(PlayerStateResponse) {
    type.Field("inboxMessages", &Self::InboxMessages).Field("team", &Self::Team);
    type.Field("teamRequests", &Self::TeamRequests).Field("livesRequests", &Self::LivesRequests);
    type.Field("seasonalOfferEvents", &PlayerStateResponse::SeasonalOfferEvents);
}

void PlayerStateResponse::OnAfterDeserialize() {
    // The fold calls std::erase on each list in turn, as the lists differ in element type and
    // can't share a loop. A list of {a, null, b} becomes {a, b}, in the same order.
    const auto dropNulls = [](auto&... lists) { (std::erase(lists, nullptr), ...); };
    dropNulls(SinglePlayerEvents, EndGameEvents, CollectionEvent, TeamVsTeamEvents, RaceEvents, SeasonalOfferEvents);
}
