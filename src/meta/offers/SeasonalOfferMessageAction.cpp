/*
 * Turns a mailbox message into a seasonal offer's popup. SetMessage must come first, since it
 * stores the id by which OngoingOffer asks the offer manager. Run then waits for the store and the
 * offer's assets together, and leaves the rest to ShowUntilClosed. The offer is looked up afresh
 * on each call, so one that has ended by then makes Run finish at once.
 */
#include "meta/offers/SeasonalOfferMessageAction.h"

#include "content/cache/AddressableCache.h"
#include "engine/reflect/Describe.h"
#include "meta/offers/OfferAssets.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/views/OfferPopupSeasonal.h"
#include "meta/shop/PurchaseHandler.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr float TimeoutSeconds = 30;

Observable<> ShowUntilClosed(const OfferAssets& look, const Offer& offer) {
    if (!look.OfferPopupSeasonal() || PopupHost::IsOpen<OfferPopupSeasonal>()) return Streams::Just();
    const Ref<OfferPopupSeasonal> popup = PopupHost::ShowPopupFromBundle(look.OfferPopupSeasonal());
    popup->Setup(offer);
    return popup->OnCloseAsObservable();
}

} // namespace

DESCRIBE(SeasonalOfferMessageAction) {
    INJECTS(m_offerManager, m_cacher, m_purchaseHandler);
}

void SeasonalOfferMessageAction::SetMessage(std::shared_ptr<IMessage> message) {
    // A null message casts to null as well, so it throws like one of the wrong type.
    const auto* offerMessage = dynamic_cast<const SeasonalOfferMessage*>(message.get());
    if (!offerMessage) throw std::invalid_argument("Received IMessage of invalid type, expected SeasonalOfferMessage");
    m_offerId = offerMessage->OfferId;
    Super::SetMessage(std::move(message));
}

const SeasonalOfferEvent* SeasonalOfferMessageAction::OngoingOffer() const {
    return m_offerManager->GetOngoingSeasonalOffer(m_offerId);
}

Observable<> SeasonalOfferMessageAction::Run() {
    if (!OngoingOffer()) return Streams::Just();

    const OfferPtr offer = OngoingOffer()->ToOffer();
    // The timeout stands ahead of the popup, so the 30 seconds cover the loading and not the time
    // the player keeps the popup open. A failure becomes an empty stream, which skips the popup,
    // and DefaultIfEmpty still gives the caller a value.
    return m_purchaseHandler->Initialize()
        .Zip(OfferAssets::Load(*m_cacher, offer->assetTag, AutoRelease::WhenEnteringLevel),
             [](Unit, const Ref<OfferAssets>& look) { return look; })
        .First()
        .Timeout(RealSeconds(TimeoutSeconds))
        .Catch([] { return Streams::Empty<Ref<OfferAssets>>(); })
        .SelectObservable([offer](const Ref<OfferAssets>& look) { return ShowUntilClosed(*look, *offer); })
        .DefaultIfEmpty();
}
