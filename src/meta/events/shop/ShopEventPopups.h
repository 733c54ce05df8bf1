#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/SinglePlayerEventResponse.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Behaviour.h"
#include "meta/events/EventStartPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

class Button;
class EventPurchasableObject;
class SinglePlayerEventStage;
class ClientOperationManager;
class CoinRewardComponent;
class SceneObjectFactory;
class Transform;
struct InventoryItemBundle;
class IEventConfigurationManager;
class Image;
class KioskCharacter;
class InternalMailbox;
class Label;
class Meter;
class RewardManager;
class ShopEventManager;
class ShopSpriteMapping;
struct InventoryItemStacked;

// One reward of the kiosk at the row's index: a tile of the event's screen, bought with leaves.
class ShopEventItem : public Behaviour {
    DESCRIBED(ShopEventItem, Behaviour)

public:
    void Initialize(const InventoryItemStacked& item, int price);
    // A purchase seen while the kiosk is open bounces the tile.
    void SetPurchaseState(bool purchased, bool purchasable);
    void SetInteractable(bool interactable);
    int Index() const { return m_index; }
    Ref<Button> PurchaseButton() const;

private:
    int m_index = 0;
    Ref<EventPurchasableObject> m_tile;
    Inject<ShopSpriteMapping> m_spriteMapping;
    // Whether the tile shows the reward as bought; unknown until the first state after `Initialize`.
    std::optional<bool> m_shownBought;
};

// The kiosk: the purse, a row for each reward, a meter of what has been bought and the time left.
class ShopEventInfoPopup : public UI::Popup {
    DESCRIBED(ShopEventInfoPopup, UI::Popup)

public:
    using Event = std::shared_ptr<SinglePlayerEventResponse>;

    void Init(const ContentTable& content) override;
    // Given by the opener once the popup is shown.
    void SetShop(const Event& event);
    // Shows an event that has ended in place of the current one.
    void SetOverrideEvent(const Event& event);

protected:
    void OnAwake() override;
    void OnAppeared() override;
    void OnDisappeared() override;
    void OnDestroy() override;
    // Opens the gift that buying everything brought.
    virtual void GiveLoyaltyGift();
    // Empty when there is no gift, or its popup is open already.
    template <class TGiftPopup>
    Ref<TGiftPopup> CreateGiftPopup() {
        const auto gift = m_rewardManager->GetExistingRewardBundle(BundleSourceType::ShopEvent);
        if (!gift || PopupHost::IsOpen<TGiftPopup>()) return {};
        const Ref<TGiftPopup> popup = PopupHost::Show<TGiftPopup>();
        if (popup) popup->SetReward(RewardManager::CreateRewardFromBundle(*gift));
        return popup;
    }
    // Asks whether to leave while the purse still buys something, or closes.
    virtual void OnCloseButtonPressed(const Event& event);
    // Asks whether to leave, in the texts of the kiosk's skin.
    void SetConfirmationPopup(const std::string& description, const std::string& leave, const std::string& stay);

private:
    void InitShopItems(const Event& event);
    void RefreshUI(const Event& event, bool animate);
    void RefreshStages(std::size_t bought, std::size_t rewards, bool animate);
    void BindCloseButtons(const Event& event);
    void StartCountdown(const Event& event, bool followCurrent);
    void OnPurchase(std::string eventId, int rewardIndex);
    // Flies the bought reward from the row to its counter or button.
    void ShowRewardAnimation(const InventoryItemBundle& bundle, Vector2 position, Delegate<> onComplete);
    Routine Purchase(std::string eventId, int rewardIndex);
    void SetRowsInteractable(bool interactable);
    void SetCloseButtonsInteractable(bool interactable);

    Ref<Label> m_durationLeft;
    Ref<Label> m_balance;

protected:
    std::vector<Ref<Button>> m_closeButtons;
    Inject<ShopEventManager> m_shopEventManager;
    bool m_ended = false;

private:
    Ref<Button> m_infoButton;
    Ref<SceneObject> m_tooltip;
    Ref<Meter> m_loyaltyMeter;
    Ref<Label> m_purchases;
    Ref<SceneObject> m_floater;
    Ref<Transform> m_floaterRoot;
    Ref<CoinRewardComponent> m_coinRewardComponent;
    Ref<KioskCharacter> m_character;
    Ref<SceneObject> m_shopItemsContainer;
    std::vector<Ref<ShopEventItem>> m_shopItems;
    // Along the meter, in order: each opens once its share of the rewards is bought, and the last brings the gift.
    std::vector<Ref<SinglePlayerEventStage>> m_stages;
    std::vector<bool> m_stagesOpen;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<RewardManager> m_rewardManager;
    Inject<InternalMailbox> m_mailbox;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    SubscriptionBag m_disposables;
    SubscriptionBag m_eventDisposables;
    bool m_itemsReady = false;
};

// The kiosk is open once more: a level's leaves are still to be spent.
class ShopEventStartPopup : public EventStartPopup {
    DESCRIBED(ShopEventStartPopup, EventStartPopup)

protected:
    const Meta::EventManagerBase& Manager() const override;

private:
    Inject<ShopEventManager> m_shopEvent;
};

// The kiosk has closed, but the purse still buys something: its OK opens the kiosk for the ended event.
class ShopEventEndPopup : public UI::Popup {
    DESCRIBED(ShopEventEndPopup, UI::Popup)

public:
    void Setup(std::shared_ptr<SinglePlayerEventResponse> endedEvent, Delegate<> onFinished);

protected:
    void OnDisappeared() override;

private:
    std::shared_ptr<SinglePlayerEventResponse> m_endedEvent;
    Delegate<> m_onFinished;
    Inject<IEventConfigurationManager> m_eventConfiguration;
};

// The kiosk's popups wear the skin of their event when it has one, and else the default templates.
namespace ShopEventPopups {
Ref<ShopEventInfoPopup> ShowInfoPopup(const IEventConfigurationManager& skins, const ShopEventInfoPopup::Event& event);
Ref<ShopEventStartPopup> ShowStartPopup(const IEventConfigurationManager& skins,
                                        const ShopEventInfoPopup::Event& event);
Ref<ShopEventEndPopup> ShowEndPopup(const IEventConfigurationManager& skins, const ShopEventInfoPopup::Event& event);
// The kiosk that is open, in whichever skin; empty when none is.
Ref<ShopEventInfoPopup> OpenedInfoPopup();
} // namespace ShopEventPopups
