#pragma once

#include <string>

#include "backend/responses/SinglePlayerEventResponse.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/IdleEventManager.h"
#include "meta/events/collection/ICollectionEventManager.h"

// The event whose tokens buy rewards at a kiosk. TODO(shop-event)
class ShopEventManager : public IdleEventManager<SinglePlayerEventResponse>, public ICollectionEventManager {
    DESCRIBED(ShopEventManager, Meta::EventManagerBase)

public:
    std::string EventName() const override { return "Shop"; }
    bool Active() const override { return false; }
    int PendingScore() const override { return 0; }
    Ref<Sprite> CollectionSprite() const override { return {}; }
    std::shared_ptr<EventResponse> CollectionEvent() const override { return FindCurrentEvent(); }
    Observable<std::shared_ptr<EventResponse>> CollectionEventObservable() const override {
        return CurrentEventChanges();
    }
    std::shared_ptr<EventResponse> EndedCollectionEvent() const override { return FindEndedEvent(); }
    void JoinCollectionEvent(const std::shared_ptr<EventResponse>&, Delegate<> onDone) override { onDone(); }
    void CompleteCollectionEvent(const std::shared_ptr<EventResponse>&, Delegate<> onDone) override { onDone(); }

    static bool HasPurchasesLeft(const Event& event) {
        return event && event->Progress.RewardsPurchased.size() < event->PricedRewards.size();
    }
};
