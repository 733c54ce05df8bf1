#pragma once

class IEventConfigurationManager;
class Image;

namespace SeasonalSplash {

// A key of the device's store, which names the skin of the shop event that is running.
inline constexpr const char* SEASONAL_SHOP_ON = "seasonalShopOn";

// Shows that skin's splash picture, if it has one.
void CheckForEventSplash(Image& splashImage, const IEventConfigurationManager& eventConfiguration);

} // namespace SeasonalSplash
