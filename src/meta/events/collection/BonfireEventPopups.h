#pragma once

#include <string>
#include <vector>

#include "backend/responses/LeagueEventResponse.h"
#include "economy/rewards/IChestPopup.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Behaviour.h"
#include "meta/events/EventEndPopup.h"
#include "meta/events/EventInfoLeaderboardPopup.h"
#include "meta/events/EventStartPopup.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "ui/popups/Popup.h"

class BonfireEventManager;
class ClipPlayer;
class RewardObjectFloaterTargeting;
class RigRenderer;
struct RewardItem;
class Button;
class Image;
class Label;
class LocalizedRichText;
class RewardManager;
class SceneObjectFactory;
class Sprite;
class Transform;
namespace PaddockMeta {
class PlayerProfile;
}

// Says that a bonfire has been lit, and how long it burns.
class BonfireEventStartPopup : public EventStartPopup {
    DESCRIBED(BonfireEventStartPopup, EventStartPopup)

protected:
    const Meta::EventManagerBase& Manager() const override;

private:
    Inject<BonfireEventManager> m_bonfireEvent;
};

// The bonfire's group: the time left, each player's leaves, and the chest that each rewarded place wins.
class BonfireEventInfoPopup : public EventInfoLeaderboardPopup<BonfireEventManager, CollectionEventResponse> {
    DESCRIBED(BonfireEventInfoPopup, EventInfoLeaderboardPopupBase)

public:
    void Init(const ContentTable& content) override;

protected:
    void OnAppeared() override;
    void OnDestroy() override;
    BonfireEventManager& EventManager() const override { return *m_bonfireEvent; }

private:
    Ref<Label> m_durationLeft;
    Ref<SceneObject> m_infoTooltip;
    Ref<Button> m_infoButton;
    Inject<BonfireEventManager> m_bonfireEvent;
    SubscriptionBag m_disposables;
};

// The bonfire is out: the player's place, and the chest that it has earned, which the claim opens.
class BonfireEventEndPopup : public EventEndPopup<CollectionEventResponse> {
    DESCRIBED(BonfireEventEndPopup, EventEndPopupBase)

public:
    void Init(const ContentTable& content) override;

protected:
    void OnDisappeared() override;
    LeaderboardEventManager<CollectionEventResponse>& EventManager() const override;
    ::ChestType ChestType() const override { return ChestType::BonfireReward; }
    // The chest's popup picks its picture by the place.
    std::any ExtraData() const override { return Position(); }

private:
    Ref<LocalizedRichText> m_position;
    // The chest, in the look of the place: one skin per place, the last for every place after it.
    Ref<RigRenderer> m_chest;
    std::vector<std::string> m_skins;
    Inject<BonfireEventManager> m_bonfireEvent;
    Inject<RewardManager> m_rewardManager;
};

// The bonfire's chest: it opens in the look of the place that won it, its rewards come out, and the claim flies them
// to their places on the screen.
class BonfireEventRewardChestPopup : public UI::Popup, public IChestPopup {
    DESCRIBED(BonfireEventRewardChestPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void BackButtonPress() override;
    std::vector<Delegate<>>& OnCloseAction() override { return m_onCloseAction; }
    // The extra data is the place, which picks the chest's look.
    void Setup(const PaddockMeta::Reward& reward, Vector2 originPosition, const std::any& extraData) override;

protected:
    void OnDisappeared() override;

private:
    Routine Open();
    void OnClaim();
    Routine Claim();
    void SetSkin(int placement);
    Ref<RewardObjectFloaterTargeting> CreateItem(const RewardItem& item, Transform* parent);

    std::string m_idleAnimation;
    std::string m_openAnimation;
    std::vector<std::string> m_skins;
    std::string m_lightEvent;
    std::string m_showItemsEvent;
    Ref<RigRenderer> m_skeletonView;
    Ref<SceneObject> m_lights;
    Ref<Transform> m_rewardsRoot;
    Ref<ClipPlayer> m_showRewardsAnimation;
    Ref<ClipPlayer> m_hideChestAnimation;
    Ref<SceneObject> m_rewardTemplate;
    Ref<SceneObject> m_claimButtonRoot;
    Ref<Button> m_claimButton;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    std::vector<Ref<RewardObjectFloaterTargeting>> m_floaters;
    std::vector<Delegate<>> m_onCloseAction;
    SubscriptionBag m_disposables;
    bool m_claimed = false;
};
