#include "meta/shop/ShopOpener.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/ShopPopup.h"

DESCRIBE(ShopOpener) {}

void ShopOpener::Open(Delegate<> onClosed, const std::string& landingScreen) {
    EventManager::Send(Event_UIAudio_Button("select"));
    ShopPopup::Open(landingScreen)->onClose.push_back(onClosed);
}
