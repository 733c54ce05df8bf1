#include "level/results/OfferOnTop.h"

#include "engine/scene/Transform.h"
#include "meta/offers/views/OfferDisplay.h"
#include "ui/popups/PopupHost.h"

void KeepOfferOnTop(UI::Popup& popup) {
    popup.OnFocusAsObservable().Merge(popup.OnStartAppearAsObservable()).Subscribe(&popup, [] {
        if (const Ref<OfferDisplay> offer = PopupHost::GetOpenedPopup<OfferDisplay>()) {
            offer->GetTransform()->SetAsLastSibling();
        }
    });
}
