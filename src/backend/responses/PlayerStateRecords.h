#pragma once

#include "config/items/InventoryItems.h"
#include "engine/reflect/Described.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The pieces of the game server's player state. Times are milliseconds since 1970 (UTC).

struct PlayerProfileResponse {
    DESCRIBED(PlayerProfileResponse)

    std::string Tag;
    std::string Nickname;
    // The avatar.
    int Emblem = 0;
    // The end of a chat ban; 0 for none.
    std::int64_t SocialBanExpiryTime = 0;
    std::vector<int> UnlockedAvatars;
};

struct InventoryResponse {
    DESCRIBED(InventoryResponse)

    std::vector<InventoryItemStacked> Items;
    std::vector<InventoryItemBundle> Bundles;
    // Their amount is the second at which they run out.
    std::vector<InventoryItemStacked> TimedItems;
};

// How far the server has come in a chest's seeded sequence of rewards.
struct RewardBucketResponse {
    DESCRIBED(RewardBucketResponse)

    std::int64_t InitialSeed = 0;
    int Used = 0;
};

struct BrewerPowerup {
    DESCRIBED(BrewerPowerup)

    std::string Type;
    std::string Id;
    int Amount = 0;
};

struct BrewerResponse {
    DESCRIBED(BrewerResponse)

    std::string Id;
    std::optional<BrewerPowerup> Powerup;
};

struct SltResponse {
    DESCRIBED(SltResponse)

    std::string ToString() const;

    int Lives = 0;
    std::int64_t NextLifeTimestamp = 0;
    int LevelsCompleted = 0;
    int TotalEventsCompleted = 0;
    std::string LastCompletedEventId;
};

// The daily reward's period.
struct SunflowerResponse {
    DESCRIBED(SunflowerResponse)

    // From 1.
    int Day = 0;
    std::int64_t StartTimeTimestamp = 0;
    std::int64_t EndTimeTimestamp = 0;
    int BonusXpPerLevel = 0;
};

struct OperationError {
    DESCRIBED(OperationError)

    enum ErrorCode {
        InternalError = 1,
        PlayerNotFound = 100,
        ConfigError = 200,
        InventoryAmountTooSmall = 300,
        InventoryBundleNotFound = 301,
        OperationAlreadyProcessed = 400,
        UnknownOperation = 401,
        InvalidNickname = 500,
        PlayerBanned = 600,
    };

    int code = 0;
    std::string message;
};

// What anyone may know of a player's progress.
struct PlayerPublicStateResponse {
    DESCRIBED(PlayerPublicStateResponse)

    int Level = 0;
    int Currency = 0;
    int Avatar = 0;
    std::string PlayerName;
};
