#include "meta/shop/OutOfCoinsPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/ShopEvents.h"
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
    EventManager::AsObservable<Event_StorePurchaseCompleted>()
        .SkipUntil(EventManager::AsObservable<Event_SpecialOfferPurchased>())
        .First()
        .Subscribe(this, [this] { Button2Clicked(); });
}
