#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"

#include <string>

class TwoButtonCallbackPopup;

// The shop, which lies above the level, as the level's boosters, extra bird and continues open it when the player
// lacks the coins, and the popup that tells them so.
class ILevelShop {
public:
    virtual ~ILevelShop() = default;

    // `landingScreen` tells the shop's analytics where the player came from. Calls back when the shop closes.
    virtual void VisitShop(const std::string& landingScreen, Delegate<> onClosed) = 0;
    // Tells the player that they lack the coins. The caller wires its buttons: the first leads to the shop.
    virtual Ref<TwoButtonCallbackPopup> ShowOutOfCoins() = 0;
    // Closes it if it is open, as a level that ends takes back what it offered.
    virtual void CloseOutOfCoins() = 0;
};
