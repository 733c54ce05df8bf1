#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/items/InventoryItems.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class ClientOperationManager;
class CoinRewardComponent;
class FrameBadge;
class RewardManager;
class SceneObjectFactory;
class ShopSpriteMapping;
class TeamVsTeamEventManager;
class UISmallRewardPreview;
struct TeamVsTeamEventResponse;

// The end of an event: the last round is concluded, and the badge of the completion reward and the items of the last
// round, when it was won, are shown. Claiming takes every reward of the event that is left; the items then fly to their
// counters.
class TeamVsTeamEventEndPopup : public UI::Popup {
    DESCRIBED(TeamVsTeamEventEndPopup, UI::Popup)

public:
    using Event = std::shared_ptr<TeamVsTeamEventResponse>;
    static constexpr const char* ACTIVE_EVENT_CONTENT_KEY = "event";

    static Ref<TeamVsTeamEventEndPopup> Show(const Event& event);

    void Init(const ContentTable& content) override;
    bool GetAvatarReward(int& badge) const;
    // Set once the bundles were claimed; read after the popup has gone.
    std::shared_ptr<const bool> Claimed() const { return m_claimed; }
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    ContentTable GetScreenshotsContent() const override { return {}; }

protected:
    Routine CoDisappear(std::string audioStateGroup, bool resetOverrideStateOnClose) override;
    void OnDestroy() override;

private:
    static std::optional<int> GetAvatarRewardFromBundle(const std::optional<InventoryItemBundle>& bundle);
    void SyncWithServer(std::function<void()> onSuccess);
    void ShowLastDayRewards();
    // Gives the items that it could draw.
    std::vector<InventoryItemStacked> SetupItems(const std::vector<InventoryItemStacked>& items,
                                                 const Ref<UISmallRewardPreview>& original,
                                                 const Ref<Transform>& container);
    void SetupRewards(const std::vector<RewardItem>& items);
    void OnClaimClicked();
    void ClaimBundles();
    static void ShowAvatarUnlockPopup(const std::optional<InventoryItemBundle>& bundle);
    void AnimateRewords(Delegate<> onEnd);

    Ref<Button> m_claimButton;
    Ref<FrameBadge> m_avatarReward;
    Ref<Transform> m_rewardContainer;
    Ref<UISmallRewardPreview> m_rewardTemplate;
    Ref<CoinRewardComponent> m_coinRewardComponent;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<RewardManager> m_rewardManager;
    Inject<ClientOperationManager> m_operationManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    Event m_activeEvent;
    std::optional<InventoryItemBundle> m_completionBundle;
    std::optional<InventoryItemBundle> m_lastRoundRewardBundle;
    std::vector<Ref<UISmallRewardPreview>> m_items;
    std::vector<RewardForm> m_rewards;
    std::shared_ptr<bool> m_claimed = std::make_shared<bool>(false);
    SubscriptionBag m_disposables;
};
