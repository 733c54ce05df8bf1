#pragma once

#include "config/items/InventoryItems.h"
#include "engine/base/Ref.h"

class Sprite;

// Which popup presents a reward.
enum class ChestType {
    Saga,
    Team,
    SmallChest,
    MediumChest,
    BigChest,
    SagaAvatar,
    SunChest,
    StarChest,
    CoinsPopup,
    SimpleRewardPopup,
    ShopEventLoyaltyGift,
    Sunflower,
    SltMiniChest,
    SltBigChest,
    BonfireReward,
    RaceEventChest
};
ENUM_NAMES(ChestType, Saga, Team, SmallChest, MediumChest, BigChest, SagaAvatar, SunChest, StarChest, CoinsPopup,
           SimpleRewardPopup, ShopEventLoyaltyGift, Sunflower, SltMiniChest, SltBigChest, BonfireReward, RaceEventChest)

struct RewardItem {
    DESCRIBED(RewardItem)

    RewardItem() = default;
    RewardItem(ItemType type, int amount, std::string id) : itemType(type), itemID(std::move(id)), amount(amount) {}

    std::string ToString() const;

    ItemType itemType = ItemType::Currency;
    std::string itemID;
    int amount = 1;
};

namespace PaddockMeta {

// A reward as it is presented. Accepting it claims the bundle `bundleId`, if it names one.
struct Reward {
    Reward() = default;
    Reward(std::string chestType, RewardItem item) : chestType(std::move(chestType)), items{std::move(item)} {}
    Reward(std::string chestType, std::vector<RewardItem> items, std::string bundleId)
        : chestType(std::move(chestType)), items(std::move(items)), bundleId(std::move(bundleId)) {}

    std::string chestType;
    std::vector<RewardItem> items;
    std::string bundleId;
};

} // namespace PaddockMeta

// A reward item with its picture.
struct RewardForm {
    DESCRIBED(RewardForm)

    Ref<Sprite> sprite;
    int amount = 0;
    ItemType itemType = ItemType::Currency;
    std::string itemId;
};

// What one level adds to its normal reward.
struct LevelRewards {
    bool IgnoreWinStreak = false;
    int AngeredShots = 0;
    int ExtraSuns = 0;
};
