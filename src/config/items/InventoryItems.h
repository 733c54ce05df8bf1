#pragma once

#include "config/items/ItemIds.h"
#include "engine/reflect/Described.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of the inventory or of a bundle: {"type", "id", "amount"} on the wire, ["Currency", "HardCoin", 50] by
// hand. A timed item counts minutes while it is in a bundle, and its end (seconds on the server clock) once it is held.
struct InventoryItemStacked {
    DESCRIBED(InventoryItemStacked)

    InventoryItemStacked() = default;
    InventoryItemStacked(std::string typeName, std::string id, int count = 0);
    InventoryItemStacked(ItemType type, int count, std::string id);
    static InventoryItemStacked CreateAvatar(int avatar);

    bool Equals(std::string_view typeName, std::string_view id) const { return itemType == typeName && itemID == id; }
    bool Is(ItemType type, std::string_view id) const { return Equals(InventoryUtils::ToStringCached(type), id); }
    // Nothing for a type that this version does not know.
    std::optional<ItemType> GetItemType() const;
    // Nothing unless it is an avatar whose id is a number.
    std::optional<int> AvatarNumber() const;
    bool operator==(const InventoryItemStacked&) const = default;

    std::string itemType;
    std::string itemID;
    int count = 0;
};

// What granted a bundle. Save files hold the numbers.
enum class BundleSourceType {
    None,
    IAP,
    SunChest,
    StarChest,
    Gift,
    Donation,
    VideoAdReward,
    OneTimeReward,
    FirstCoin,
    SecondCoin,
    EndGameEvent,
    EndGameEventCoOp,
    BonfireEvent,
    BonfireEventCoOp,
    InitialInventory,
    PlayerCommReward,
    EventRewardPurchase,
    ShopEvent,
    Sunflower,
    SltEvent,
    SltEventEpic,
    TeamVsTeamEvent,
    TeamVsTeamEventCompletion,
    FreeShopProduct,
    RaceEventStart,
    RaceEventTier
};
ENUM_NAMES(BundleSourceType, None, IAP, SunChest, StarChest, Gift, Donation, VideoAdReward, OneTimeReward, FirstCoin,
           SecondCoin, EndGameEvent, EndGameEventCoOp, BonfireEvent, BonfireEventCoOp, InitialInventory,
           PlayerCommReward, EventRewardPurchase, ShopEvent, Sunflower, SltEvent, SltEventEpic, TeamVsTeamEvent,
           TeamVsTeamEventCompletion, FreeShopProduct, RaceEventStart, RaceEventTier)

// Items that wait to be claimed together.
// The most unopened bundles that a player keeps: past them the game server opens the oldest, so a state that holds more
// is not one that it sent.
constexpr std::size_t MostUnopenedBundles = 1000;

struct InventoryItemBundle {
    DESCRIBED(InventoryItemBundle)

    using BundleSourceType = ::BundleSourceType;

    bool IsEmpty() const { return Items.empty(); }
    std::vector<int> GetAvatarId() const;
    bool operator==(const InventoryItemBundle&) const = default;

    std::string Id = {};
    BundleSourceType Source = BundleSourceType::None;
    // The store product, the ad placement, an event's reward record as JSON, or a one-time reward's name.
    std::string SourceData = {};
    std::string Message = {};
    std::vector<InventoryItemStacked> Items = {};
};
