#pragma once

#include "economy/bars/IShopOpener.h"
#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// The way into the shop from the coin bars, with the button's sound.
class ShopOpener : public Object, public IShopOpener {
    DESCRIBED(ShopOpener, Object)

public:
    static void Open(Delegate<> onClosed, const std::string& landingScreen);

    void OpenShop(Delegate<> onClosed, const std::string& landingScreen) override {
        Open(std::move(onClosed), landingScreen);
    }
};
