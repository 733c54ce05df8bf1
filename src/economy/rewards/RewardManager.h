#pragma once

#include "backend/operations/IRewardManager.h"
#include "core/services/IInitializable.h"
#include "economy/rewards/IChestPopup.h"
#include "economy/rules/RewardRules.h"
#include "engine/async/Observable.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"

class ClientOperationManager;
class Inventory;
class MetaGameParameters;
class RaceEventAssetReferences;
class RewardConfig;
class StarChestManager;
class SunChestManager;
enum class RequestType;

class RewardManagerBase : public Object {
public:
    using RewardForm = ::RewardForm;
};

// Turns the inventory's bundles into rewards, shows each in the popup of its chest type and claims it when that closes.
// It also grants the chests that progress earns, by the rules that the server shares.
class RewardManager : public RewardManagerBase, public IInitializable, public IRewardManager {
    DESCRIBED(RewardManager, Object)

public:
    using Reward = PaddockMeta::Reward;
    // Told whether the bundle was claimed.
    using FinishedCallback = Delegate<void(bool)>;

    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onDone) override;
    void BeforeReset() override {}
    void Reset() override { m_isInit = false; }

    bool IsRewardBundleAvailable(BundleSourceType source) const;
    bool IsUnclaimedSunChestBundleAvailable() const { return IsRewardBundleAvailable(BundleSourceType::SunChest); }
    bool IsUnclaimedFirstCoinBundleAvailable() const { return IsRewardBundleAvailable(BundleSourceType::FirstCoin); }
    bool IsUnclaimedSecondCoinBundleAvailable() const { return IsRewardBundleAvailable(BundleSourceType::SecondCoin); }
    bool IsUnclaimedShopEventBundleAvailable() const { return IsRewardBundleAvailable(BundleSourceType::ShopEvent); }
    bool IsSagaProgressRewardAvailable() const { return IsRewardBundleAvailable(BundleSourceType::StarChest); }
    std::optional<InventoryItemBundle> GetExistingRewardBundle(BundleSourceType source) const;
    std::optional<InventoryItemBundle> GetExistingRewardBundle(std::string_view bundleId) const;
    std::vector<InventoryItemBundle> GetExistingRewardBundles(BundleSourceType source) const;

    // Items of a type that this version does not know are left out.
    static std::vector<RewardItem> CreateRewardItemList(const std::vector<InventoryItemStacked>& items);
    static Reward CreateRewardFromBundle(const InventoryItemBundle& bundle);
    static std::string GetChestType(const InventoryItemBundle& bundle);
    InventoryItemBundle& CreateItemBundle(BundleSourceType source, std::string bundleId, std::string sourceData,
                                          std::string message, std::vector<InventoryItemStacked> items) override;
    // Answers at once from the inventory, or else after asking the server, in which case it returns true.
    bool GetReward(BundleSourceType source, Delegate<void(std::optional<Reward>)> onReward, RequestType requestType);

    // The star chest takes a content table as its extra data, and the simple popup a text id in a std::string.
    void ApplyReward(ChestType chestType, const Reward& reward, Vector2 spawnPosition, FinishedCallback onFinished = {},
                     const std::any& extraData = {});
    void ApplyChestReward(ChestType chestType, const Reward& reward, FinishedCallback onFinished,
                          Vector2 spawnPosition = Vector2(0), const std::any& extraData = {});
    Observable<bool> ApplyRewardAsObservable(ChestType chestType, const Reward& reward, Vector2 spawnPosition,
                                             const std::any& extraData = {});
    void ClaimReward(const std::string& bundleId);
    void ClaimReward(const Reward& reward) { ClaimReward(reward.bundleId); }

    bool IsThereStarChestRewardForLevel(int level) const override;
    bool IsThereAvatarRewardForLevel(int level) const override;
    // The bundle in the inventory, good until its next change; null when the draw held nothing.
    InventoryItemBundle* GrantStarChestLevelCompleteReward(bool avatarEarned, int level) override;
    void UpdateAvatarLevelCompleteReward(InventoryItemBundle* bundle, int level) const override;
    // To be called once the gain has been added.
    void GrantSunChestReward(int xpGained) override;

    // These point into the configuration: use them at once. The index is -1 with null.
    const std::vector<InventoryItemStacked>* GetFacebookRewardFromRewardConfig() const override;
    const RewardBucket* GetWinVideoAdChestReward(std::int64_t seed, int& index) const;
    const RewardBucket* GetLoseVideoAdChestReward(std::int64_t seed, int& index) const;
    const RewardBucket* GetWinVideoAdChestRewardByIndex(int index) const override;
    const RewardBucket* GetLoseVideoAdChestRewardByIndex(int index) const override;
    static const RewardBucket* GetRandomBucket(const std::vector<RewardBucket>& buckets, std::int64_t seed, int& index);
    static const InventoryItemStacked* GetRandomReward(const std::vector<RandomReward>& table, std::int64_t seed) {
        return RewardRules::RandomItem(table, seed);
    }

private:
    EconomyTuning Tuning() const;
    void ClaimOnClose(IChestPopup& popup, const std::string& bundleId, FinishedCallback onFinished);

    Inject<Inventory> m_inventory;
    Inject<ClientOperationManager> m_operationManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<RewardConfig> m_rewardConfig;
    Inject<SunChestManager> m_sunChestManager;
    Inject<StarChestManager> m_starChestManager;
    InjectOptional<RaceEventAssetReferences> m_raceEventAssets;
    bool m_isInit = false;
};
