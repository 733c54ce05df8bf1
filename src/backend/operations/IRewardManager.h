#pragma once

#include <string>
#include <vector>

#include "config/items/InventoryItems.h"

struct RewardBucket;

// What the client operations ask of the rewards: the chests that progress and video ads grant, and the bundles that
// they create.
class IRewardManager {
public:
    virtual ~IRewardManager() = default;

    virtual InventoryItemBundle& CreateItemBundle(BundleSourceType source, std::string bundleId, std::string sourceData,
                                                  std::string message, std::vector<InventoryItemStacked> items) = 0;
    virtual bool IsThereStarChestRewardForLevel(int level) const = 0;
    virtual bool IsThereAvatarRewardForLevel(int level) const = 0;
    // The bundle in the inventory, good until its next change; null when the draw held nothing.
    virtual InventoryItemBundle* GrantStarChestLevelCompleteReward(bool avatarEarned, int level) = 0;
    virtual void UpdateAvatarLevelCompleteReward(InventoryItemBundle* bundle, int level) const = 0;
    // To be called once the gain has been added.
    virtual void GrantSunChestReward(int xpGained) = 0;

    // These point into the configuration: use them at once.
    virtual const std::vector<InventoryItemStacked>* GetFacebookRewardFromRewardConfig() const = 0;
    virtual const RewardBucket* GetWinVideoAdChestRewardByIndex(int index) const = 0;
    virtual const RewardBucket* GetLoseVideoAdChestRewardByIndex(int index) const = 0;
};
