/*
 * Watches two popup streams at once, focus and start of appearance, and skips an empty offer.
 */
#include "level/results/OfferOnTop.h"

#include "level/results/ILevelFailOffer.h"
#include "ui/popups/Popup.h"

void KeepOfferOnTop(UI::Popup& popup, const Ref<ILevelFailOffer>& offer) {
    popup.OnFocusAsObservable().Merge(popup.OnStartAppearAsObservable()).Subscribe(&popup, [offer] {
        if (offer) offer->BringOfferPanelToFront();
    });
}
