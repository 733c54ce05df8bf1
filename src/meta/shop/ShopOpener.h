#pragma once

#include "economy/bars/IShopOpener.h"
#include "engine/base/Object.h"
#include "engine/reflect/Described.h"
#include "level/session/ILevelShop.h"

// The way into the shop from the coin bars, with the button's sound, and from a level, which opens it as the player
// lacks the coins.
class ShopOpener : public Object, public IShopOpener, public ILevelShop {
    DESCRIBED(ShopOpener, Object)

public:
    static void Open(Delegate<> onClosed, const std::string& landingScreen);

    void OpenShop(Delegate<> onClosed, const std::string& landingScreen) override {
        Open(std::move(onClosed), landingScreen);
    }

    void VisitShop(const std::string& landingScreen, Delegate<> onClosed) override;
    Ref<TwoButtonCallbackPopup> ShowOutOfCoins() override;
    void CloseOutOfCoins() override;
};
