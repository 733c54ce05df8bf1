#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/responses/LeagueEventResponse.h"
#include "config/items/InventoryItems.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Behaviour.h"
#include "meta/events/EventEndPopup.h"
#include "meta/events/EventInfoLeaderboardPopup.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "ui/popups/Popup.h"

class Button;
class EndGameEventManager;
class Image;
class Label;
class Meter;
class RectTransform;
class RewardManager;
class SceneObjectFactory;
class ShopSpriteMapping;
class Transform;
class UITooltipRewards;

// The challenge has begun: levels of the saga come back, a point for each one won.
class EndGameEventStartPopup : public UI::Popup {
    DESCRIBED(EndGameEventStartPopup, UI::Popup)
};

// The challenge is over: the player's place, and the chest that it has earned.
class EndGameEventEndPopup : public EventEndPopup<EndGameEventResponse> {
    DESCRIBED(EndGameEventEndPopup, EventEndPopupBase)

protected:
    LeaderboardEventManager<EndGameEventResponse>& EventManager() const override;
    ::ChestType ChestType() const override { return ::ChestType::SimpleRewardPopup; }
    std::any ExtraData() const override { return {}; }

private:
    Inject<EndGameEventManager> m_endGameEventManager;
};

// One reward of a co-operative threshold, as reached or not yet.
class UICooperationRewardItem : public Behaviour {
    DESCRIBED(UICooperationRewardItem, Behaviour)

public:
    void SetData(const InventoryItemStacked& item, bool available);

private:
    Ref<Image> m_rewardIconEnabled;
    Ref<Image> m_rewardIconDisabled;
    Ref<Label> m_amount;
    Ref<Label> m_amountDisabled;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
};

// A threshold of the group's meter, with its rewards.
class UIThresholdItem : public Behaviour {
    DESCRIBED(UIThresholdItem, Behaviour)

public:
    void SetData(int threshold, const std::vector<InventoryItemStacked>& items, bool available);
    void UpdateRewardState(std::size_t slot, const InventoryItemStacked& item, bool available);
    Vector3 GetRewardPosition(std::size_t slot) const;
    std::size_t SlotCount() const { return m_rewards.size(); }

private:
    Ref<SceneObject> m_enabledRoot;
    Ref<SceneObject> m_disabledRoot;
    Ref<Label> m_thresholdText;
    Ref<Label> m_thresholdTextDisabled;
    std::vector<Ref<UICooperationRewardItem>> m_rewards;
};

// The challenge's screen: the group's board, the time left, and the meter that the whole group fills, whose thresholds
// give everybody in it their rewards.
class EndGameEventInfoPopup : public EventInfoLeaderboardPopup<EndGameEventManager, EndGameEventResponse> {
    DESCRIBED(EndGameEventInfoPopup, EventInfoLeaderboardPopupBase)

public:
    using Event = std::shared_ptr<EndGameEventResponse>;

    void Init(const ContentTable& content) override;
    // Shows that event, the one that runs or the one that has ended.
    void SetData(const Event& event);
    void Setup();

protected:
    EndGameEventManager& EventManager() const override { return *m_eventManager; }
    void OnAppeared() override;
    void OnDestroy() override;
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

private:
    void OnFrame() override;
    void OnInfoButtonClicked();
    void OnCooperativeChestRewardClicked();
    void UpdateTimer();
    int FindLastClaimedThreshold(int total) const;
    void CreateCooperativeMeter();
    Routine Sequence();
    Routine ScrollToPlayerWhenLaidOut();
    Routine CheckCooperativeThresholdUpdate();
    void OnUpdateMeter(float fill);
    Routine ClaimCooperativeRewardsAnimation(std::size_t reward);
    Routine CheckCooperativeRewardsEndEvent();

    Ref<Label> m_eventDurationText;
    Ref<Button> m_infoButton;
    Ref<Button> m_infoTooltipButton;
    Ref<Button> m_cooperativeChestButton;
    Ref<UITooltipRewards> m_cooperativeChestRewardTooltip;
    Ref<SceneObject> m_infoTooltip;
    Ref<SceneObject> m_eventRoot;
    Ref<SceneObject> m_loadingRoot;
    Ref<Image> m_cooperativeChest;
    float m_flyingSpawnInterval = 0.01F;
    Ref<SceneObject> m_rewardFlyerTemplate;
    Ref<Transform> m_flyerTarget;
    Ref<Transform> m_flyerSpawnParent;
    Ref<Transform> m_thresholdContentRoot;
    Ref<SceneObject> m_thresholdTemplate;
    Ref<Meter> m_collaborativeMeter;
    Ref<RectTransform> m_meterStartPos;
    Ref<RectTransform> m_meterEndPos;
    Inject<EndGameEventManager> m_eventManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<RewardManager> m_rewardManager;

    SubscriptionBag m_disposables;
    bool m_isEventActive = false;
    bool m_isLoading = true;
    std::vector<Ref<UIThresholdItem>> m_thresholdItems;
    std::vector<float> m_thresholdRanges;
};
