/*
 * Ties a CoinCounter to the bar's life: enabling registers it with the shared coin target, while
 * hiding through ToggleBar or destroying the bar unregisters it.
 */
#include "economy/bars/CoinsBar.h"

#include "economy/bars/IShopOpener.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(CoinsBar) {
    FIELDS(m_coins, m_purchaseIcon, m_openShopButton);
    INJECTS(m_rewardObjectTargets, m_inventory, m_shop);
    METHODS(UpdateValues);
    METHODS(OpenShop);
}

void CoinsBar::OpenShop() {
    m_shop->OpenShop({}, m_landingScreen);
}

void CoinsBar::DisablePurchase() {
    m_purchaseIcon->SetActive(false);
    m_openShopButton->SetEnabled(false);
}

void CoinsBar::ToggleBar(bool visible) {
    GetSceneObject()->SetActive(visible);
    if (!visible) RemoveCoinTargetEvent();
}

void CoinsBar::RemoveCoinTargetEvent() {
    if (m_rewardObjectTargets) m_counter.Unregister(*m_rewardObjectTargets);
}

void CoinsBar::OnEnable() {
    // A bar hidden by ToggleBar has given up its target, so it must join again when it is shown.
    m_counter.Register(WhileEnabled(), m_coins, m_inventory, *m_rewardObjectTargets);
}
