#pragma once

#include <string>
#include <vector>

#include "backend/responses/LeagueEventResponse.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Behaviour.h"
#include "meta/events/EventEndPopup.h"
#include "meta/events/EventInfoLeaderboardPopup.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "ui/popups/Popup.h"

class BonfireEventManager;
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
class BonfireEventStartPopup : public UI::Popup {
    DESCRIBED(BonfireEventStartPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;

protected:
    void OnDestroy() override;

private:
    Ref<Label> m_durationLeft;
    Inject<BonfireEventManager> m_bonfireEvent;
    SubscriptionBag m_disposables;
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
    Ref<Image> m_chest;
    Ref<LocalizedRichText> m_position;
    Inject<BonfireEventManager> m_bonfireEvent;
    Inject<RewardManager> m_rewardManager;
};
