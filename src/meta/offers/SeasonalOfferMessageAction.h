#pragma once

#include "services/mailbox/MessageAction.h"

class AddressableCache;
class OfferManager;
class PurchaseHandler;
struct SeasonalOfferEvent;

// Opens a seasonal offer's popup on the map, and is done when that closes. It gives up quietly when the store or the
// offer's look cannot be had in time.
class SeasonalOfferMessageAction : public MessageAction {
    DESCRIBED(SeasonalOfferMessageAction, MessageAction)

public:
    void SetMessage(std::shared_ptr<IMessage> message) override;
    bool ShouldLockButtons() const override { return OngoingOffer() != nullptr; }
    Observable<> Run() override;

private:
    const SeasonalOfferEvent* OngoingOffer() const;

    Inject<OfferManager> m_offerManager;
    Inject<AddressableCache> m_cacher;
    Inject<PurchaseHandler> m_purchaseHandler;
    std::string m_offerId;
};
