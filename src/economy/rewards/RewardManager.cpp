/*
 * Takes a reward from an inventory bundle to a popup and on to its claim. GetReward finds the
 * bundle, after a server flush if need be, ApplyReward picks the popup for the chest type, and the
 * claim is made when that popup closes. A reward that cannot be shown is reported with false, and
 * its bundle stays unclaimed. The grant methods go the other way: they read a chest's seeded draw,
 * let RewardRules add the bundle to the inventory's items, and store the draw again.
 */
#include "economy/rewards/RewardManager.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/requests/RequestType.h"
#include "config/items/InventoryItems.h"
#include "config/items/ItemType.h"
#include "config/parameters/MetaGameParameters.h"
#include "config/parameters/RewardConfigData.h"
#include "config/parameters/RewardRandomBucket.h"
#include "content/catalog/RaceEventAssetReferences.h"
#include "core/services/IAddressableCache.h"
#include "economy/chests/StarChestManager.h"
#include "economy/chests/SunChestManager.h"
#include "economy/config/RewardConfig.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Subject.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"
#include "ui/view/ContentTable.h"

#include <algorithm>
#include <any>
#include <optional>

namespace {

// How long a caller waits to hear that its reward was not shown. The delay also keeps the callback
// from running inside the call that asked for the popup.
constexpr double NotShownSeconds = 0.1;

// Which popup presents a kind of chest. They go by name, as most belong to features that build on this one.
struct ChestPopup {
    ChestType chestType;
    const char* popup;
    // The reward waits while any of these is open.
    std::vector<const char*> blockers;
};

// The last entry is the fallback, so SimpleRewardPopup must stay at the end. It serves chest types
// without an entry, such as Saga or Team, and those whose popup type is not registered. The whole
// entry is swapped, so the blockers and the chest type are then those of the simple popup too.
const ChestPopup& PopupOf(ChestType type) {
    static const std::vector<ChestPopup> popups{
        {ChestType::SunChest, "SunChestPopup", {"SunChestPopup"}},
        {ChestType::StarChest, "StarChestPopup", {"StarChestPopup"}},
        {ChestType::CoinsPopup, "CoinsRewardPopup", {}},
        {ChestType::ShopEventLoyaltyGift,
         "ShopEventGiftPopup",
         {"ShopEventInfoPopup", "ShopEventGiftPopup", "ShopEventGiftContainerPopup"}},
        {ChestType::Sunflower, "XpRewardPopup", {}},
        {ChestType::SltMiniChest, "SLTMiniChestPopup", {"SLTMiniChestPopup"}},
        {ChestType::SltBigChest, "SLTBigChestPopup", {"SLTBigChestPopup"}},
        {ChestType::BonfireReward, "BonfireEventRewardChestPopup", {"BonfireEventRewardChestPopup"}},
        {ChestType::RaceEventChest, "RaceEventChestPopup", {"RaceEventChestPopup"}},
        {ChestType::SimpleRewardPopup, "SimpleRewardPopup", {}},
    };
    const auto found = std::ranges::find(popups, type, &ChestPopup::chestType);
    return found != popups.end() && TypeInfo::Find(found->popup) ? *found : popups.back();
}

// A popup whose type is not registered counts as closed, so naming one as a blocker does no harm.
bool IsOpen(const char* popup) {
    const TypeInfo* type = TypeInfo::Find(popup);
    return type && PopupHost::IsOpen(*type);
}

} // namespace

DESCRIBE(RewardManager) {
    INJECTS(m_inventory, m_operationManager, m_metaGameParameters, m_rewardConfig, m_sunChestManager,
            m_starChestManager, m_raceEventAssets);
}

// A second call without a Reset in between does nothing, not even call onDone.
void RewardManager::Init(Delegate<void(const TypeInfo&)> onDone) {
    if (!std::exchange(m_isInit, true)) onDone(GetTypeInfo());
}

bool RewardManager::IsRewardBundleAvailable(BundleSourceType source) const {
    return m_inventory->HasBundle(source);
}

std::optional<InventoryItemBundle> RewardManager::GetExistingRewardBundle(BundleSourceType source) const {
    return m_inventory->GetBundle(source);
}

std::optional<InventoryItemBundle> RewardManager::GetExistingRewardBundle(std::string_view bundleId) const {
    return m_inventory->GetBundle(bundleId);
}

std::vector<InventoryItemBundle> RewardManager::GetExistingRewardBundles(BundleSourceType source) const {
    return m_inventory->GetBundles(source);
}

// The result can be shorter than the input, even empty, and ApplyChestReward does not show an
// empty reward.
std::vector<RewardItem> RewardManager::CreateRewardItemList(const std::vector<InventoryItemStacked>& items) {
    std::vector<RewardItem> rewardItems;
    for (const InventoryItemStacked& item : items) {
        if (const auto type = item.GetItemType()) rewardItems.emplace_back(*type, item.count, item.itemID);
    }
    return rewardItems;
}

PaddockMeta::Reward RewardManager::CreateRewardFromBundle(const InventoryItemBundle& bundle) {
    return {GetChestType(bundle), CreateRewardItemList(bundle.Items), bundle.Id};
}

// The coin bundles are presented as sun chests. Any other source gives an empty name, so the
// caller has to choose the chest type itself.
std::string RewardManager::GetChestType(const InventoryItemBundle& bundle) {
    switch (bundle.Source) {
        case BundleSourceType::SunChest:
        case BundleSourceType::FirstCoin:
        case BundleSourceType::SecondCoin: return EnumName(ChestType::SunChest);
        case BundleSourceType::StarChest: return EnumName(ChestType::StarChest);
        default: return {};
    }
}

InventoryItemBundle& RewardManager::CreateItemBundle(BundleSourceType source, std::string bundleId,
                                                     std::string sourceData, std::string message,
                                                     std::vector<InventoryItemStacked> items) {
    return m_inventory->AddBundle(source, std::move(bundleId), std::move(sourceData), std::move(message),
                                  std::move(items));
}

bool RewardManager::GetReward(BundleSourceType source, Delegate<void(std::optional<Reward>)> onReward,
                              RequestType requestType) {
    // The inventory is read again when the answer is given, since the bundle may only have arrived
    // with the flush. A failed flush and a missing bundle look the same to the caller: both give
    // no reward.
    const auto answer = [this, source, onReward](bool isKnown) {
        const auto bundle = isKnown ? GetExistingRewardBundle(source) : std::nullopt;
        onReward(bundle ? std::optional(CreateRewardFromBundle(*bundle)) : std::nullopt);
    };
    if (IsRewardBundleAvailable(source)) {
        answer(true);
        // False means that onReward has already run, before this call returned.
        return false;
    }
    m_operationManager->Flush({this, answer}, requestType);
    return true;
}

void RewardManager::ApplyReward(ChestType chestType, const Reward& reward, Vector2 spawnPosition,
                                FinishedCallback onFinished, const std::any& extraData) {
    ApplyChestReward(chestType, reward, std::move(onFinished), spawnPosition, extraData);
}

// The popup may appear after this call has returned, so everything it needs is copied into the
// setup step. onFinished gets its answer later in either case: false after the short delay, or the
// result of the claim on closing.
void RewardManager::ApplyChestReward(ChestType chestType, const Reward& reward, FinishedCallback onFinished,
                                     Vector2 spawnPosition, const std::any& extraData) {
    const ChestPopup& kind = PopupOf(chestType);
    // The blockers keep a second popup from opening over one that is still presenting a reward.
    // Nothing is queued here: the caller has to try again.
    if (reward.items.empty() || std::ranges::any_of(kind.blockers, IsOpen)) {
        After(this, Seconds(NotShownSeconds), [onFinished] { onFinished(false); });
        return;
    }
    const auto setup = [=, this](UI::Popup& popup) {
        // The popup class must implement IChestPopup, or this cast throws std::bad_cast.
        auto& chest = dynamic_cast<IChestPopup&>(popup);
        chest.Setup(reward, spawnPosition, extraData);
        ClaimOnClose(chest, reward.bundleId, onFinished);
    };
    // This tests the entry found, not the type asked for. If the race popup is not registered, the
    // fallback is shown by type like the others.
    if (kind.chestType == ChestType::RaceEventChest) {
        PopupHost::ShowFromAssetReference<UI::Popup>(m_raceEventAssets->m_raceEventRewardChestPopup,
                                                     AutoRelease::WhenEnteringLevel)
            .Subscribe(this, [setup](const Ref<UI::Popup>& popup) { setup(*popup); });
    } else {
        // The pointer form of any_cast gives null for another type instead of throwing. A text id
        // in extraData therefore leads to an empty table here and still reaches the popup through
        // Setup.
        const auto* content = std::any_cast<ContentTable>(&extraData);
        PopupHost::Show(*TypeInfo::Find(kind.popup), content ? *content : ContentTable(), setup);
    }
}

Observable<bool> RewardManager::ApplyRewardAsObservable(ChestType chestType, const Reward& reward,
                                                        Vector2 spawnPosition, const std::any& extraData) {
    // A replay subject keeps its result, so a caller that subscribes after the popup has closed
    // still receives it.
    const ReplaySubject<bool> result;
    ApplyReward(chestType, reward, spawnPosition, {this, [result](bool claimed) { result.CompleteWith(claimed); }},
                extraData);
    return result;
}

// The id is captured by value, as the reward may be gone by the time the popup closes.
void RewardManager::ClaimOnClose(IChestPopup& popup, const std::string& bundleId, FinishedCallback onFinished) {
    popup.OnCloseAction().emplace_back(this, [this, bundleId, onFinished] {
        // This is checked at closing time, because the inventory may have been reset while the
        // popup was open. In that case nothing is claimed and the caller hears false.
        const bool canClaim = m_inventory->IsInit();
        if (canClaim) ClaimReward(bundleId);
        // It runs after the claim, so the callback can already look for the next bundle. A reward
        // without a bundle id also reports true here, as there was nothing to claim.
        onFinished(canClaim);
    });
}

void RewardManager::ClaimReward(const std::string& bundleId) {
    if (!bundleId.empty()) m_inventory->ApplyClaimBundleOperation(bundleId);
}

// The welcome chest is in the inventory from the start, so the win that opens it earns no second one.
bool RewardManager::IsThereStarChestRewardForLevel(int level) const {
    // The configured interval is used because the other one is 1 while the welcome chest waits.
    return RewardRules::IsStarChestLevel(level, m_starChestManager->GetStarChestIntervalFromConfig(level));
}

bool RewardManager::IsThereAvatarRewardForLevel(int level) const {
    return m_rewardConfig->Data().AvatarForLevel(level) != nullptr;
}

// Avatar chests and plain star chests have separate draws, and avatarEarned chooses which one this
// grant uses.
InventoryItemBundle* RewardManager::GrantStarChestLevelCompleteReward(bool avatarEarned, int level) {
    RewardRandomBucket avatarBucket = m_starChestManager->GetAvatarChestRewardProgress();
    RewardRandomBucket bucket = m_starChestManager->GetRewardProgress();
    InventoryItemBundle* bundle = RewardRules::GrantStarChest(
        m_inventory->InventoryItems(), avatarEarned ? avatarBucket : bucket, avatarEarned, level, Tuning());
    // Both draws are stored together, and the one not used goes back as it was read. They have the
    // same type, so swapping the arguments would compile and mix up the two sequences.
    m_starChestManager->SetRewardProgress(bucket, avatarBucket);
    return bundle;
}

void RewardManager::UpdateAvatarLevelCompleteReward(InventoryItemBundle* bundle, int level) const {
    RewardRules::UpdateAvatarItemBundleReward(bundle, level, m_rewardConfig->Data());
}

// When no chest is granted, the draw is not stored and no event is sent. Otherwise the draw is
// stored first, so that listeners to the event find it up to date.
void RewardManager::GrantSunChestReward(int xpGained) {
    RewardRandomBucket bucket = m_sunChestManager->GetRewardProgress();
    if (!RewardRules::GrantSunChest(m_inventory->InventoryItems(), bucket, xpGained, Tuning())) return;
    m_sunChestManager->SetRewardProgress(bucket);
    m_inventory->SendItemChangedEvent(ItemType::Progress);
}

// Only the first configured bucket is used; without one the result is null.
const std::vector<InventoryItemStacked>* RewardManager::GetFacebookRewardFromRewardConfig() const {
    const RewardBucket* bucket = RewardRules::BucketAt(m_rewardConfig->Data().FacebookRewards, 0);
    return bucket ? &bucket->items : nullptr;
}

// The caller can keep the index and fetch the same bucket later with
// GetWinVideoAdChestRewardByIndex, as long as the configuration has not changed.
const RewardBucket* RewardManager::GetWinVideoAdChestReward(std::int64_t seed, int& index) const {
    return GetRandomBucket(m_rewardConfig->Data().LevelWinVideoAdChestRewards, seed, index);
}

const RewardBucket* RewardManager::GetLoseVideoAdChestReward(std::int64_t seed, int& index) const {
    return GetRandomBucket(m_rewardConfig->Data().LevelLossVideoAdChestRewards, seed, index);
}

const RewardBucket* RewardManager::GetWinVideoAdChestRewardByIndex(int index) const {
    return RewardRules::BucketAt(m_rewardConfig->Data().LevelWinVideoAdChestRewards, index);
}

const RewardBucket* RewardManager::GetLoseVideoAdChestRewardByIndex(int index) const {
    return RewardRules::BucketAt(m_rewardConfig->Data().LevelLossVideoAdChestRewards, index);
}

const RewardBucket* RewardManager::GetRandomBucket(const std::vector<RewardBucket>& buckets, std::int64_t seed,
                                                   int& index) {
    index = RewardRules::RandomBucketIndex(buckets, seed);
    // An index of -1 goes through BucketAt as well and comes back as null.
    return RewardRules::BucketAt(buckets, index);
}

// Built anew for each grant, so that a grant works with the data held at that moment.
EconomyTuning RewardManager::Tuning() const {
    return {m_metaGameParameters->Data(), m_rewardConfig->Data()};
}
