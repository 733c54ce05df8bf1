#pragma once

#include <optional>
#include <string>

#include "backend/responses/SinglePlayerEventResponse.h"
#include "config/items/InventoryItems.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/collection/LevelTokenCount.h"
#include "meta/events/shop/SinglePlayerEventManager.h"

class GenericSpriteMapping;
class IEventConfigurationManager;
class NotificationsConfig;

// The kiosk: the leaves gathered in won levels are the player's purse at the kiosk, where each of the event's rewards
// can be bought once. Buying is the server's business; the kiosk's popup asks it and shows the answer.
class ShopEventManager : public SinglePlayerEventManager<SinglePlayerEventResponse>, public ICollectionEventManager {
    DESCRIBED(ShopEventManager, Meta::EventManagerBase)

public:
    static constexpr const char* SHOP_EVENT_TYPE = "Shop";
    static constexpr const char* DEFAULT_NOTIFICATIONS = "shop_event_end";

    void OnContextStart() override;
    void SetData(const PlayerStateResponseBase& state) override;

    std::string EventName() const override { return SHOP_EVENT_TYPE; }
    BundleSourceType RewardBundleType() const override { return BundleSourceType::ShopEvent; }
    BundleSourceType CooperativeRewardBundleType() const override { return BundleSourceType::None; }
    static BundleSourceType PurchaseBundleType() { return BundleSourceType::EventRewardPurchase; }
    // What the level reports: the leaves of the level just won, which the server adds to the purse.
    int CurrentEventScore() const override { return m_tokens.pending; }

    bool Active() const override { return m_tokens.active; }
    int PendingScore() const override { return m_tokens.pending; }
    void ResetPendingScore() { m_tokens.pending = 0; }
    Ref<Sprite> CollectionSprite() const override;

    // Whether the purse covers the cheapest reward not yet bought.
    static bool HasPurchasableAvailable(const Event& event);
    static bool HasPurchasesLeft(const Event& event) {
        return event && event->Progress.RewardsPurchased.size() < event->PricedRewards.size();
    }
    std::optional<InventoryItemBundle> GetExistingRewardBundle(const std::string& eventId, int rewardIndex) const;
    // Reports a purchase.
    void UpdateProgress(const Event& event, int rewardIndex) const;
    // Reports the event as done while it still runs, once the last reward has been bought.
    void CompleteEventWhenEventActive(const Event& event) const;

    void JoinEvent(const Event& event, Delegate<> onComplete, Delegate<> onJoined) override;
    void CompleteEvent(const Event& event, Delegate<> onDone);
    Observable<> ShowEventStartPopup(const Event& event) override;
    Observable<> ShowEventEndPopup(const Event& event) override;
    std::string GetNotification() const;
    void CancelNotification() const;

    std::shared_ptr<EventResponse> CollectionEvent() const override { return GetCurrentEvent(); }
    Observable<std::shared_ptr<EventResponse>> CollectionEventObservable() const override {
        return CurrentEventChanges();
    }
    std::shared_ptr<EventResponse> EndedCollectionEvent() const override { return GetEndedEvent(); }
    void JoinCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) override;
    void CompleteCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) override;

private:
    void SendEventStartMessage() override;
    void SendEventEndMessage(const EventResponse& endedEvent) override;
    void CheckForSplashFlagRemoval(const EventResponse& event) const;
    void OnLevelCompleted();
    void OnEndShown(const Event& event);

    AnalyticsParameters GetAnalyticsParametersProgressEvent(const EventResponse& event,
                                                            int pointCollected) const override;
    AnalyticsParameters GetAnalyticsParametersEndEvent(const EventResponse& event) const override;

    Inject<GenericSpriteMapping> m_spriteMapping;
    Inject<NotificationsConfig> m_notificationsConfig;
    Inject<IEventConfigurationManager> m_eventConfiguration;

    // The leaves of the level being played.
    LevelTokenCount m_tokens;
};
