/*
 * Keeps a coin label in step with the inventory and with coins flying to a shared target. Register
 * binds the label and inventory and joins the target. Each landing then raises the shown number,
 * and Refresh takes the inventory's number again once no fliers are active.
 */
#include "economy/bars/CoinCounter.h"

#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/ui/text/Label.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/Localizer.h"

namespace {

constexpr const char* CountParameter = "token_count";
constexpr double BurstSeconds = 3;

} // namespace

void CoinCounter::Register(const Owner& owner, Ref<Label> label, Ref<Inventory> inventory,
                           RewardObjectTargets& targets) {
    m_label = std::move(label);
    m_inventory = std::move(inventory);
    JoinTarget(owner, &targets);
    Refresh();
}

// All bars share one target, and a popup's bar takes it along when it goes.
void CoinCounter::JoinTarget(const Owner& owner, Ref<RewardObjectTargets> targets) {
    m_coinTarget = targets->FindOrAddTarget(ItemType::Currency, ItemIds::CurrencyHardCoin);
    m_coinTarget->OnReachTarget.Add(owner, [this](int coins) { OnCoinsLanded(coins); });
    m_coinTarget->OnRemoved.Add(owner, [this, owner, targets] {
        // The field is still set when another bar removed the shared target, so this counter joins
        // a new one. After its own Unregister it is null.
        if (m_coinTarget) JoinTarget(owner, targets);
    });
}

void CoinCounter::Unregister(RewardObjectTargets& targets) {
    // The field is emptied before RemoveTarget runs, or the OnRemoved handler could join again.
    targets.RemoveTarget(std::exchange(m_coinTarget, nullptr));
    m_coinSoundCount = 0;
}

void CoinCounter::Refresh() {
    if (!m_label) return;
    const bool awaitsFliers = m_coinTarget && m_coinTarget->FliersActive > 0;
    // Until the inventory is initialized, the last number stays, at first 0.
    if (m_inventory && m_inventory->IsInit() && !awaitsFliers) {
        const int coins = m_inventory->GetCoins();
        if (coins < m_currentCoinsShowing) EventManager::Send(Event_UIAudio_Custom("ui_resource_buy"));
        m_currentCoinsShowing = coins;
    }
    m_label->SetText(Kestrom::Localizer::Number(m_currentCoinsShowing));
}

void CoinCounter::Add(int coins) {
    m_currentCoinsShowing += coins;
    if (m_label) m_label->SetText(Kestrom::Localizer::Number(m_currentCoinsShowing));
}

void CoinCounter::OnCoinsLanded(int coins) {
    // With 100 shown and 130 owned, a landing of 10 shows 110 while other fliers are active. When
    // none are, Refresh replaces the sum with 130.
    m_currentCoinsShowing += coins;
    Refresh();
    PlayCoinCountSound();
}

void CoinCounter::PlayCoinCountSound() {
    // The count is sent before it goes up, so the first coin of a burst sends 0 and the second 1.
    AudioWrapper::Instance().SetParameter(CountParameter, static_cast<float>(m_coinSoundCount++));
    AudioWrapper::Instance().PostEvent("ui_resource_coin_count");
    After(m_registration, Seconds(BurstSeconds), [this] {
        m_coinSoundCount = 0;
        AudioWrapper::Instance().SetParameter(CountParameter, 0);
    });
}
