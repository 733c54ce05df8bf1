/*
 * Replaces a splash image's sprite with that of the skin named in the device's store; if no skin
 * is found, or it has no splash, the image keeps the sprite it had.
 */
#include "meta/events/shop/SeasonalSplash.h"

#include "engine/device/KeyValueStore.h"
#include "engine/ui/graphics/Image.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "meta/events/skins/EventConfiguration.h"

void SeasonalSplash::CheckForEventSplash(Image& splashImage, const IEventConfigurationManager& eventConfiguration) {
    const Ref<IEventConfiguration> skin =
        eventConfiguration.TryGetEventConfiguration(KeyValueStore::GetString(SEASONAL_SHOP_ON));
    if (skin && skin->HasSplash()) splashImage.SetSprite(skin->Splash());
}
