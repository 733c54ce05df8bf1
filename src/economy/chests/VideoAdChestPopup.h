/*
 * Declares the popup that trades a watched video for a chest. A caller uses ShowVideoAdChest and
 * waits for its result; the private routines then run in turn as offer, video, grant, opening and
 * claim. They share the list of shown items, which tells the later stages whether the chest gave
 * anything.
 */
#pragma once

#include "backend/operations/VideoAdChestType.h"
#include "backend/session/SkerryAds.h"
#include "config/items/InventoryItems.h"
#include "ui/popups/Popup.h"

class Button;
class ClientOperationManager;
class ClipPlayer;
class Inventory;
class MetaGameParameters;
class RewardManager;
struct RewardBucket;
class RewardObjectFloaterTargeting;
class RigRenderer;
class SceneObjectFactory;
class ShopSpriteMapping;
class SkerryServices;

// Offers a chest for watching a video. The reward is in the inventory before the chest opens, so leaving early loses
// nothing.
class VideoAdChestPopup : public UI::Popup {
    DESCRIBED(VideoAdChestPopup, UI::Popup)

public:
    static constexpr const char* VIDEO_AD_ANALYTICS_ID = "RewardVideo.Chest";

    // Completes when the popup has closed, which is at once when there is no video to show.
    Observable<> ShowVideoAdChest(VideoAdChestType type);
    void PlayAppearAnimation() override;

private:
    using Items = std::vector<InventoryItemStacked>;

    // One reward on show, kept from the opening of the chest until the claim.
    struct ShownItem {
        Ref<RewardObjectFloaterTargeting> targeting;
        // Whether the item flies off when claimed; without a target it is just destroyed.
        bool hasTarget = false;
    };

    const std::string& GetPlacement(VideoAdChestType type) const;
    Routine RunOffer(VideoAdChestType type);
    // The first click of each.
    Observable<> ClickWatchObservable();
    Observable<> ClickClaimObservable();
    Observable<> ClickCloseObservable();
    Observable<SkerryAds::VideoAdResult> DisplayRewardVideo(const std::string& placement);
    Routine HandleRewardResponse(SkerryAds::VideoAdResult result, VideoAdChestType type);
    // Null when there is no reward to give. Otherwise the index names the chosen bucket for
    // GrantRewards.
    const RewardBucket* GetReward(VideoAdChestType type, int& index) const;
    void GrantRewards(VideoAdChestType type, int index);
    // The items come by value because the routine outlives the call: its event handler needs them
    // while the animation plays.
    Routine OpenChest(Items items);
    void DisplayRewards(const Items& items);
    Routine HandleRewardClaim();
    Routine HandleResolveChestAnimation();

    Ref<Button> m_watchButton;
    Ref<SceneObject> m_watchButtonGo;
    Ref<Button> m_claimButton;
    Ref<SceneObject> m_claimButtonGo;
    Ref<Button> m_closeButton;
    Ref<SceneObject> m_closeButtonGo;
    Ref<RigRenderer> m_chestAnimation;
    // The name of an animation on m_chestAnimation.
    std::string m_openAnimation;
    // Events of the chest's animations.
    std::string m_displayItemsEvent;
    // These names must match the events in the animation exactly, or the light, the items or the
    // sound will not come.
    std::string m_displayLightEvent;
    std::string m_bounceEvent;
    Ref<Transform> m_itemRoot;
    // Copied once for each reward, under m_itemRoot.
    Ref<SceneObject> m_itemTemplate;
    Ref<SceneObject> m_lightShineGo;
    Ref<ClipPlayer> m_rewardAppearAnimation;
    Ref<ClipPlayer> m_chestResolveAnimation;

    Inject<SkerryServices> m_skerryServices;
    Inject<MetaGameParameters> m_metaParameters;
    Inject<RewardManager> m_rewardManager;
    Inject<Inventory> m_inventory;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    // Filled once, by DisplayRewards. Its being empty also means that no reward has been shown
    // yet.
    std::vector<ShownItem> m_shownItems;
};
