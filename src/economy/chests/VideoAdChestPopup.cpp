/*
 * Runs the offer of a video chest from the first sound to the last flying reward. ShowVideoAdChest
 * checks that a video is ready and starts RunOffer, which waits for a click on watch or close.
 * After a video that did not fail, the reward is picked, granted and only then shown by the
 * opening chest. The list of shown items links the stages: the animation's event fills it, and the
 * claim stage runs only if it has entries. Each path through RunOffer ends in Close.
 */
#include "economy/chests/VideoAdChestPopup.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/InventoryOperations.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/streams/SkeletonExtensions.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

using ClientOperations::OperationResult;

namespace {

constexpr float CloseButtonDelaySeconds = 2;

// Any 32-bit number but 0, which the reward's generator refuses.
std::int64_t DrawSeed() {
    // The cast keeps 32 bits and may give a negative seed, which is passed on as it is.
    const auto seed = static_cast<std::int32_t>(Random::Shared().NextBits());
    return seed == 0 ? 1 : seed;
}

} // namespace

DESCRIBE(VideoAdChestPopup) {
    FIELDS(m_watchButton, m_watchButtonGo, m_claimButton, m_claimButtonGo, m_closeButton, m_closeButtonGo,
           m_chestAnimation, m_displayItemsEvent, m_displayLightEvent, m_bounceEvent, m_itemRoot, m_itemTemplate,
           m_lightShineGo, m_rewardAppearAnimation, m_chestResolveAnimation);
    FIELD(m_openAnimation).Animation("m_chestAnimation");
    INJECTS(m_skerryServices, m_metaParameters, m_rewardManager, m_inventory, m_spriteMapping, m_clientOperationManager,
            m_sceneObjectFactory);
}

void VideoAdChestPopup::PlayAppearAnimation() {
    Super::PlayAppearAnimation();
    EventManager::Send(
        Event_PlayStinger("None", "meta_reward_chest_appear", /*playMusic=*/true, /*playSound=*/false, 0));
    PlaySound("util_mus_stop_transition_all");
}

const std::string& VideoAdChestPopup::GetPlacement(VideoAdChestType type) const {
    const auto& parameters = m_metaParameters->Data();
    return type == VideoAdChestType::Win ? parameters.WinVideoAdChestPlacement : parameters.LoseVideoAdChestPlacement;
}

Observable<> VideoAdChestPopup::ShowVideoAdChest(VideoAdChestType type) {
    // This check comes before the placement is reported as shown, so an offer without a video is
    // not counted.
    if (!m_skerryServices->SkerryAds()->IsAdsReady(GetPlacement(type))) {
        CloseImmediate();
        return Streams::Just();
    }
    PlaySound("ui_meta_ad_chest_appear");
    m_skerryServices->SkerryAds()->AdsPlacementShown(GetPlacement(type));
    // This listens to the whole player rather than one track entry, so bounces are heard whichever
    // animation sends them.
    SkeletonExtensions::EventAsObservable(&m_chestAnimation->Player())
        .Subscribe(this, [this](const std::pair<TrackEntry*, TimedEvent>& report) {
            if (report.second.name == m_bounceEvent) PlaySound("ui_meta_ad_chest_jump");
        });
    StartRoutine(RunOffer(type));
    return OnCloseAsObservable();
}

Routine VideoAdChestPopup::RunOffer(VideoAdChestType type) {
    m_closeButtonGo->SetActive(false);
    // The close button stays hidden for the first two seconds. The button is captured by itself,
    // so the callback does not need the popup.
    const Subscription showing = After(m_closeButtonGo, Seconds(CloseButtonDelaySeconds),
                                       [closeButton = m_closeButtonGo] { closeButton->SetActive(true); });

    // The index follows the order of the arguments: 0 is the watch button, and 1, the close
    // button, goes straight to Close.
    if (co_await WhenAny(ClickWatchObservable(), ClickCloseObservable()) == 0) {
        // After a click within the first two seconds, the timer would otherwise bring the close
        // button back once DisplayRewardVideo has hidden it.
        showing.Dispose();
        const SkerryAds::VideoAdResult result = co_await DisplayRewardVideo(GetPlacement(type)).First();
        co_await HandleRewardResponse(result, type);
        // The list is still empty if the video failed, no reward was found or the animation never
        // sent its display event. There is then nothing to claim.
        if (!m_shownItems.empty()) co_await HandleRewardClaim();
    }
    Close();
}

Observable<> VideoAdChestPopup::ClickWatchObservable() {
    return m_watchButton->Clicks().First();
}

Observable<> VideoAdChestPopup::ClickClaimObservable() {
    return m_claimButton->Clicks().First();
}

Observable<> VideoAdChestPopup::ClickCloseObservable() {
    return m_closeButton->Clicks().First();
}

Observable<SkerryAds::VideoAdResult> VideoAdChestPopup::DisplayRewardVideo(const std::string& placement) {
    m_closeButtonGo->SetActive(false);
    return m_skerryServices->SkerryAds()->ShowVideoForReward(placement, VIDEO_AD_ANALYTICS_ID);
}

// Without a finished video, or without a reward to give, the chest stays shut.
Routine VideoAdChestPopup::HandleRewardResponse(SkerryAds::VideoAdResult result, VideoAdChestType type) {
    // Only Fail stops here; any other result goes on to the reward.
    if (result == SkerryAds::VideoAdResult::Fail) co_return;
    int index = -1;
    const RewardBucket* bucket = GetReward(type, index);
    if (!bucket) co_return;

    // This is a copy, so what the chest shows does not depend on the bucket during the grant and
    // the animation.
    const Items items = bucket->items;
    m_watchButtonGo->SetActive(false);
    // The grant comes before the first wait, so closing the popup during the animation cannot
    // prevent it.
    GrantRewards(type, index);
    co_await OpenChest(items);
}

const RewardBucket* VideoAdChestPopup::GetReward(VideoAdChestType type, int& index) const {
    // Each call draws a new seed and may pick another reward. Call it once per video, and use the
    // same index for the grant as for the items on show.
    return type == VideoAdChestType::Win ? m_rewardManager->GetWinVideoAdChestReward(DrawSeed(), index)
                                         : m_rewardManager->GetLoseVideoAdChestReward(DrawSeed(), index);
}

void VideoAdChestPopup::GrantRewards(VideoAdChestType type, int index) {
    // Granting takes two steps: this operation records the reward by type and index, and the
    // bundle found under VideoAdReward is then claimed by its id. Each step needs the one before,
    // so the first failure is logged and ends the grant.
    if (m_clientOperationManager->Apply<ClientOperations::VideoRewardOperation>(type, index) !=
        OperationResult::Succeed) {
        return Debug::LogError("Failed to apply operation VideoRewardOperation, cannot claim rewards for video reward");
    }
    const std::optional<InventoryItemBundle> bundle = m_inventory->GetBundle(BundleSourceType::VideoAdReward);
    if (!bundle) return Debug::LogError("Tried to get bundle for VideoAdReward, but one wasn't found.");

    if (m_inventory->ApplyClaimBundleOperation(bundle->Id) != OperationResult::Succeed) {
        Debug::LogError("Failed claim bundle operation with id " + bundle->Id);
    }
}

Routine VideoAdChestPopup::OpenChest(Items items) {
    // Whatever still plays on the track is cleared, so the opening starts at once.
    m_chestAnimation->Player().ClearTrack(0);
    const TrackEntryPtr opening = m_chestAnimation->Play(m_openAnimation);
    PlaySound("ui_meta_ad_chest_open");
    opening->Event.Add(this, [this, items](TrackEntry&, const TimedEvent& event) {
        if (event.name == m_displayLightEvent) m_lightShineGo->SetActive(true);
        // The empty list guards against a repeated event, which would otherwise spawn the rewards
        // twice.
        if (event.name == m_displayItemsEvent && m_shownItems.empty()) DisplayRewards(items);
    });
    co_await SkeletonExtensions::CompleteAsObservable(opening).First();
}

void VideoAdChestPopup::DisplayRewards(const Items& items) {
    for (const RewardItem& item : RewardManager::CreateRewardItemList(items)) {
        const auto floater =
            RewardObjectFloater::Spawn(m_itemTemplate, m_itemRoot, m_itemRoot->Position(), *m_sceneObjectFactory);
        floater->Setup(m_spriteMapping->FormOf(item));
        const Ref<RewardObjectFloaterTargeting> targeting = floater->GetComponent<RewardObjectFloaterTargeting>();
        // Init tells whether the item has somewhere to fly. The answer is kept, because
        // HandleRewardClaim needs it only after the player's click.
        m_shownItems.push_back({targeting, targeting->Init(item.itemType, item.itemID, item.amount)});
    }
    m_rewardAppearAnimation->Play();
}

Routine VideoAdChestPopup::HandleResolveChestAnimation() {
    m_chestResolveAnimation->Play();
    PlaySound("ui_meta_ad_chest_disappear");
    // The wait is as long as the clip, so the claim button appears only when the chest has gone.
    co_await Seconds(m_chestResolveAnimation->Length());
}

Routine VideoAdChestPopup::HandleRewardClaim() {
    co_await HandleResolveChestAnimation();

    m_claimButtonGo->SetActive(true);
    co_await ClickClaimObservable();

    std::vector<Observable<>> flights;
    for (const auto& [targeting, hasTarget] : m_shownItems) {
        if (hasTarget) {
            // The flier leaves the item root for the popup itself, so it no longer moves with the
            // root's animation.
            targeting->GetTransform()->SetParent(GetTransform());
            flights.push_back(targeting->Run());
        } else {
            // An item without a target has nowhere to fly and is removed at once.
            Destroy(targeting->GetSceneObject());
        }
    }
    // The fliers are children of the popup, and RunOffer closes it next, so all of them must land
    // first.
    co_await Streams::WhenAll(flights);
}
