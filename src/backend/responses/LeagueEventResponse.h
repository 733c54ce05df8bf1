#pragma once

#include "backend/responses/EventResponse.h"
#include "backend/responses/PlayerBase.h"
#include "config/items/InventoryItems.h"
#include "config/parameters/EventConfigs.h"
#include "engine/base/Json.h"

// The player's group in an event.
struct EventLeaderboardResponse {
    DESCRIBED(EventLeaderboardResponse)

    struct Player : PlayerBase {
        DESCRIBED(Player, PlayerBase)

        int Score = 0;
    };

    // For a view to sort and fill up. It has no group id.
    EventLeaderboardResponse Copy() const { return {Players, Size, 0}; }

    std::vector<Player> Players;
    int Size = 0;
    std::int64_t GroupId = 0;
};

// An event with a leaderboard and rewards by rank.
struct LeagueEventResponse : EventResponse {
    DESCRIBED(LeagueEventResponse, EventResponse)

    // Shared by the group once the sum of its scores meets the threshold.
    struct Reward {
        DESCRIBED(Reward)

        int Threshold = 0;
        std::vector<InventoryItemStacked> Items;
    };

    // The first place's come first.
    std::vector<std::vector<InventoryItemStacked>> Rewards;
    std::vector<Reward> CooperativeRewards;
    std::shared_ptr<EventLeaderboardResponse> Leaderboard;
    bool ScoreDoubler = false;
};

struct EndGameEventProgressResponse {
    DESCRIBED(EndGameEventProgressResponse)

    int LevelIndex = 0;
    int Score = 0;
};

struct EndGameEventResponse : LeagueEventResponse {
    DESCRIBED(EndGameEventResponse, LeagueEventResponse)

    int MaxSagaLevel = 0;
    // Of each of the event's levels.
    std::vector<int> LevelDifficulty;
    EndGameEventProgressResponse Progress;
};

struct CollectionEventProgressResponse {
    DESCRIBED(CollectionEventProgressResponse)

    int Score = 0;
};

// A collection or bonfire event. Its "configuration" is one object that holds both the skin and the token tuning.
struct CollectionEventResponse : LeagueEventResponse {
    DESCRIBED(CollectionEventResponse, LeagueEventResponse)

    CollectionEventResponse() { Type = ::EventType::COLLECTION; }

    std::string EventType;
    int RequiredPlayerLevel = 0;
    int RequiredSagaLevel = 0;
    bool RewardsClaimed = false;
    std::string RequiredEventId;
    bool RequiredEventPassed = false;
    std::string AssetBundle;
    std::shared_ptr<CollectionEventConfig> Configuration;
    CollectionEventProgressResponse Progress;

private:
    Json JointConfiguration() const;
    void SetJointConfiguration(Json joint);
};
