/*
 * Forwards requests from the coin bars and from levels to the popups, and adds the caller's
 * callback to the close list of the shop it has just opened.
 */
#include "meta/shop/ShopOpener.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/OutOfCoinsPopup.h"
#include "meta/shop/ShopPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ShopOpener) {}

void ShopOpener::Open(Delegate<> onClosed, const std::string& landingScreen) {
    // The sound belongs to this path alone: VisitShop opens the same popup without it.
    EventManager::Send(Event_UIAudio_Button("select"));
    ShopPopup::Open(landingScreen)->onClose.push_back(onClosed);
}

void ShopOpener::VisitShop(const std::string& landingScreen, Delegate<> onClosed) {
    ShopPopup::Open(landingScreen)->onClose.push_back(std::move(onClosed));
}

Ref<TwoButtonCallbackPopup> ShopOpener::ShowOutOfCoins() {
    return PopupHost::Show<OutOfCoinsPopup>();
}

void ShopOpener::CloseOutOfCoins() {
    PopupHost::CloseIfVisible<OutOfCoinsPopup>(false);
}
