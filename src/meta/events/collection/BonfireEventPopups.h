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

// One player's line on a leaderboard: the place, the name and the score, marked when it is the player's own.
class LeaderboardRow : public Behaviour {
    DESCRIBED(LeaderboardRow, Behaviour)

public:
    void SetData(int place, const std::string& nick, int score, bool isPlayer);

private:
    Ref<Label> m_place;
    Ref<Label> m_nick;
    Ref<Label> m_score;
    Ref<SceneObject> m_highlight;
};

// The bonfire's group: the time left, each player's leaves, and what the first places win.
class BonfireEventInfoPopup : public UI::Popup {
    DESCRIBED(BonfireEventInfoPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;

protected:
    void OnAppeared() override;
    void OnDestroy() override;

private:
    void CreateLeaderboard(const CollectionEventResponse& event);

    Ref<Label> m_durationLeft;
    Ref<SceneObject> m_infoTooltip;
    Ref<Button> m_infoButton;
    Ref<Transform> m_rows;
    Ref<SceneObject> m_rowTemplate;
    Inject<BonfireEventManager> m_bonfireEvent;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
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
