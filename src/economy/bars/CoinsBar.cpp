#include "economy/bars/CoinsBar.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "meta/shop/ShopPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(CoinsBar) {
    FIELDS(m_coins, m_purchaseIcon, m_openShopButton);
    INJECTS(m_rewardObjectTargets, m_inventory);
    METHODS(UpdateValues);
    type.Method("OpenShop", static_cast<void (CoinsBar::*)()>(&CoinsBar::OpenShop));
}

void CoinsBar::OpenShop(Delegate<> onClosed, const std::string& landingScreen) {
    EventManager::Send(Event_UIAudio_Button("select"));
    ShopPopup::Open(landingScreen)->onClose.push_back(onClosed);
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
    m_counter.Register(WhileEnabled(), m_coins, m_inventory, *m_rewardObjectTargets);
}
