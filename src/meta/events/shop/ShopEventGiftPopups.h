#pragma once

#include <vector>

#include "economy/rewards/IChestPopup.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Observable.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "ui/popups/Popup.h"

class Button;
class ClientOperationManager;
class CoinRewardComponent;
class Image;
class RewardManager;
class RewardObjectFloaterTargeting;
class SceneObjectFactory;
class ShopSpriteMapping;
class Transform;

// The kiosk's gift for a player who bought everything: the wrapped gift, and a button that opens it.
class ShopEventGiftPopup : public UI::Popup, public IChestPopup {
    DESCRIBED(ShopEventGiftPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void BackButtonPress() override;
    std::vector<Delegate<>>& OnCloseAction() override { return onClose; }
    void Setup(const PaddockMeta::Reward& reward, Vector2 originPosition, const std::any& extraData) override;
    void SetReward(const PaddockMeta::Reward& reward) { m_reward = reward; }

protected:
    void OnDestroy() override;
    virtual void OnOpenGift();
    // Completes once the gift, and the kiosk if it is open, have closed; subscribing closes them.
    Observable<> OpenGiftSetup();

    PaddockMeta::Reward m_reward;

private:
    Ref<Button> m_openButton;
    std::vector<Ref<SceneObject>> m_objectsToHide;
    SubscriptionBag m_disposables;
};

// What the kiosk's gift holds: its items, and a claim that closes the other popups and flies each item to its place.
class ShopEventGiftContainerPopup : public UI::Popup {
    DESCRIBED(ShopEventGiftContainerPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void BackButtonPress() override;
    virtual void Setup(const PaddockMeta::Reward& reward, Observable<> closePopups);

protected:
    void OnDestroy() override;
    Observable<> FadeBackground(float target, float seconds);
    // An avatar's form names it by its number.
    RewardForm RewardItemToForm(const RewardItem& item) const;
    // Empty when nothing on screen counts what the form holds.
    Ref<RewardObjectFloaterTargeting> FormToTarget(const RewardForm& form);
    // Claims the gift after the other popups have gone.
    void ClaimOnClick(const PaddockMeta::Reward& reward, Observable<> closePopups,
                      std::vector<Ref<RewardObjectFloaterTargeting>> floaters);
    virtual void OnOtherPopupsClosed(std::vector<Ref<RewardObjectFloaterTargeting>> floaters,
                                     PaddockMeta::Reward reward);
    Observable<> RewardFloatAnimation(const std::vector<Ref<RewardObjectFloaterTargeting>>& floaters);

    Ref<Image> m_rewardBackground;
    Ref<Button> m_claimButton;
    Ref<SceneObject> m_floater;
    Ref<Transform> m_floaterRoot;
    Ref<CoinRewardComponent> m_coinRewardComponent;
    Inject<RewardManager> m_rewardManager;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    SubscriptionBag m_disposables;

private:
    float m_originAlpha = 1;
};
