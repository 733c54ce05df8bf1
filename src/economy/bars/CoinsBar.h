#pragma once

#include "economy/bars/CoinCounter.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class IShopOpener;
class Inventory;
class Label;
class RewardObjectTargets;
class SceneObject;

class IUIBar {
public:
    virtual ~IUIBar() = default;

    // Changes the number shown, and not the inventory.
    virtual void UpdateVisualCoins(int change) = 0;
};

// The coin counter of a popup. Its button opens the shop.
class CoinsBar : public Behaviour, public IUIBar {
    DESCRIBED(CoinsBar, Behaviour)

public:
    // `landingScreen` tells the shop's analytics where the player came from.
    void SetData(std::string landingScreen) { m_landingScreen = std::move(landingScreen); }
    void OpenShop();
    void DisablePurchase();
    void ToggleBar(bool visible);
    void RemoveCoinTargetEvent();
    void UpdateValues() { m_counter.Refresh(); }
    void UpdateVisualCoins(int change) override { m_counter.Add(change); }

private:
    void OnEnable() override;
    void OnDestroy() override { RemoveCoinTargetEvent(); }

    Ref<Label> m_coins;
    Ref<SceneObject> m_purchaseIcon;
    Ref<Button> m_openShopButton;
    Inject<RewardObjectTargets> m_rewardObjectTargets;
    Inject<Inventory> m_inventory;
    Inject<IShopOpener> m_shop;

    CoinCounter m_counter;
    std::string m_landingScreen;
};
