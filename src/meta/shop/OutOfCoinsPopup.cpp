/*
 * Keeps an open offer panel above this popup by making it the last sibling whenever the popup
 * gains focus or starts to appear.
 */
#include "meta/shop/OutOfCoinsPopup.h"

#include "engine/reflect/Describe.h"
#include "meta/offers/views/OfferDisplay.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(OutOfCoinsPopup) {}

void OutOfCoinsPopup::Init(const ContentTable& content) {
    Super::Init(content);
    OnFocusAsObservable().Merge(OnStartAppearAsObservable()).Subscribe(this, [] {
        if (const Ref<OfferDisplay> panel = PopupHost::GetOpenedPopup<OfferDisplay>()) {
            panel->GetTransform()->SetAsLastSibling();
        }
    });
}
