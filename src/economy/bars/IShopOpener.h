#pragma once

#include "engine/base/Delegate.h"

#include <string>

// Opens the shop, which the coin bars of the map and of levels lead to and which lies above them.
class IShopOpener {
public:
    virtual ~IShopOpener() = default;

    // `landingScreen` tells the shop's analytics where the player came from. Calls back when the shop closes.
    virtual void OpenShop(Delegate<> onClosed, const std::string& landingScreen) = 0;
};
