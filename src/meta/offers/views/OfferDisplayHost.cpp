/*
 * Finds the open OfferDisplay through PopupHost at each call and keeps no reference to it, so
 * there is nothing to clear when the panel closes.
 */
#include "meta/offers/views/OfferDisplayHost.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "meta/offers/views/OfferDisplay.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(OfferDisplayHost) {}

Ref<SceneObject> OfferDisplayHost::OpenOfferPanel() const {
    // No open panel gives null, which callers must expect.
    const Ref<OfferDisplay> offer = PopupHost::GetOpenedPopup<OfferDisplay>();
    return offer ? offer->Container() : nullptr;
}

Observable<Ref<SceneObject>> OfferDisplayHost::OfferPanelOpened() const {
    return PopupHost::PopupOpenAsObservable<OfferDisplay>().Map(
        [](const Ref<OfferDisplay>& offer) { return offer->Container(); });
}

void OfferDisplayHost::BringOfferPanelToFront() const {
    if (const Ref<OfferDisplay> offer = PopupHost::GetOpenedPopup<OfferDisplay>()) {
        offer->GetTransform()->SetAsLastSibling();
    }
}
