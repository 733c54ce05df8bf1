#pragma once

#include "backend/responses/InboxRecords.h"
#include "backend/responses/PlayerStateRecords.h"
#include "backend/responses/TeamRecords.h"
#include "engine/base/OrderedMap.h"

#include <memory>

struct CollectionEventResponse;
struct EndGameEventResponse;
struct RaceEventResponse;
struct SeasonalOfferEvent;
struct SinglePlayerEventResponse;
struct TeamVsTeamEventResponse;

// The player's whole state, as the game server has it after applying the client's operations. A list that the server
// leaves out is empty. Event records are shared with the managers that keep them.
struct PlayerStateResponseBase {
    DESCRIBED(PlayerStateResponseBase)

    // A state of more bundles than a player keeps is refused whole, as the game would take minutes over them.
    bool IsValid() const {
        return Operation >= 0 && PlayerProfile && Inventory && Inventory->Bundles.size() <= MostUnopenedBundles;
    }
    bool IsPlayerBanned() const { return Error && Error->code == OperationError::PlayerBanned; }

    // The id of the last operation that the server has applied.
    int Operation = 0;
    std::optional<PlayerProfileResponse> PlayerProfile;
    std::optional<InventoryResponse> Inventory;
    std::optional<RewardBucketResponse> SunChests;
    // The star chest's.
    std::optional<RewardBucketResponse> StartChests;
    std::optional<RewardBucketResponse> AvatarStarChests;
    OrderedMap<std::string, std::string> UserData;
    std::vector<std::shared_ptr<SinglePlayerEventResponse>> SinglePlayerEvents;
    // Milliseconds since 1970; below 1 when the server sent none.
    std::int64_t serverTime = 0;
    std::optional<BrewerResponse> BrewerStatus;
    std::optional<SunflowerResponse> SunflowerStatus;
    std::optional<SltResponse> SLT;
    std::optional<OperationError> Error;
    std::vector<std::shared_ptr<EndGameEventResponse>> EndGameEvents;
    std::vector<std::shared_ptr<CollectionEventResponse>> CollectionEvent;
    std::vector<std::shared_ptr<TeamVsTeamEventResponse>> TeamVsTeamEvents;
    std::vector<std::shared_ptr<RaceEventResponse>> RaceEvents;
};

struct PlayerStateResponse : PlayerStateResponseBase {
    DESCRIBED(PlayerStateResponse, PlayerStateResponseBase)

    // Drops the nulls that the server's lists may hold.
    void OnAfterDeserialize();

    std::vector<Teams::InboxMessage> InboxMessages;
    std::optional<Teams::Team> Team;
    std::vector<Teams::TeamJoinRequest> TeamRequests;
    std::vector<LifeRequest> LivesRequests;
    std::vector<std::shared_ptr<SeasonalOfferEvent>> SeasonalOfferEvents;
};
