#pragma once

#include <memory>
#include <vector>

#include "backend/responses/Team.h"
#include "config/items/InventoryItems.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Subscription.h"
#include "engine/base/Color.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Label;
class LocalizedRichText;
class RewardObjectFloater;
class SceneObjectFactory;
class ShopSpriteMapping;
class TeamVsTeamEventInfoPopup;
class TeamVsTeamEventManager;
class UISmallRewardPreview;

// On the progress page: what the round shown pays, the time it has left, and which answer leads, on that side's
// colour.
class TeamVsTeamInfoRewardBubble : public Behaviour {
    DESCRIBED(TeamVsTeamInfoRewardBubble, Behaviour)

public:
    struct TeamVariant {
        DESCRIBED(TeamVariant)

        TvT::Team team = TvT::Team::Undefined;
        Color bg;
    };

    // Items whose picture or amount cannot be shown are left out.
    void InitRewards(const std::vector<InventoryItemStacked>* rewards);
    void InitRewards(const std::vector<InventoryItemStacked>* rewards, const Ref<UISmallRewardPreview>& original,
                     const Ref<Transform>& container);
    void CleanupCurrentDayRewards();
    void RefreshTimers();
    void SetWinningTeam(TvT::Team team);
    void SetWinningTeamName(const std::string& textId);
    bool TeamNameVisible() const;
    void SetTeamNameVisible(bool visible);
    bool RewardTimerVisible() const;
    void SetRewardTimerVisible(bool visible);

private:
    Ref<Image> m_bg;
    Ref<LocalizedRichText> m_teamName;
    Ref<SceneObject> m_rewardTimerRoot;
    Ref<Label> m_currentDayRewardTimer;
    Ref<UISmallRewardPreview> m_currentDayRewardTemplate;
    Ref<Transform> m_currentDayRewardContainer;
    std::vector<TeamVariant> m_teamVariants;
    Inject<TeamVsTeamEventInfoPopup> m_infoPopup;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    std::vector<Ref<UISmallRewardPreview>> m_currentDayRewards;
};

// Over the popup when a round is concluded: the round's rewards in colour with a claim button when the player's side
// won, or in grey under the winning answer when it lost. Either button hands back to the popup, which closes it.
class TeamVsTeamRewardScreen : public Behaviour {
    DESCRIBED(TeamVsTeamRewardScreen, Behaviour)

public:
    void Setup(const std::vector<RewardItem>& items, TvT::Team winner, Delegate<> closeCallback);
    const std::vector<Ref<RewardObjectFloater>>& Items() const { return m_items; }
    void Close();
    void OnClose();

private:
    void OnAwake() override;

    Ref<SceneObject> m_postOpen;
    Ref<Button> m_claimButton;
    Ref<SceneObject> m_tapToContinue;
    Ref<Button> m_tapToContinueButton;
    Ref<LocalizedRichText> m_loseTitle;
    Ref<Transform> m_itemsRoot;
    Ref<RewardObjectFloater> m_itemTemplate;
    Ref<RewardObjectFloater> m_itemTemplateGray;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<TeamVsTeamEventInfoPopup> m_infoPopup;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    std::vector<RewardForm> m_rewards;
    std::vector<Ref<RewardObjectFloater>> m_items;
    Delegate<> m_closeCallback;
    SubscriptionBag m_disposables;
    bool m_subscribed = false;
};
