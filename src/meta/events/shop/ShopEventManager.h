#pragma once

#include <string>

#include "backend/responses/SinglePlayerEventResponse.h"
#include "engine/reflect/Described.h"
#include "meta/events/EventManagerBase.h"
#include "meta/events/collection/CollectionEventManager.h"

// The event whose tokens buy rewards at a kiosk. TODO(shop-event)
class ShopEventManager : public CollectionEventManager<SinglePlayerEventResponse> {
    DESCRIBED(ShopEventManager, Meta::EventManagerBase)

public:
    std::string EventName() const override { return "Shop"; }

    static bool HasPurchasesLeft(const Event& event) {
        return event && event->Progress.RewardsPurchased.size() < event->PricedRewards.size();
    }
};
