/*
 * Pushes the level, coin, power-up and failure numbers to the session as named fields. After
 * OnContextStart, game events trigger the handlers, which read the current value from its owner
 * and pass it to SetField. RefreshAll sends the whole set without waiting for an event. Nothing is
 * cached or queued here.
 */
#include "backend/profile/SkerryProfileFieldUpdater.h"

#include "backend/operations/IInventory.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryServices.h"
#include "core/events/EventManager.h"
#include "core/events/records/ShopEvents.h"
#include "core/services/CoreManagerBase.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SkerryProfileFieldUpdater) {
    INJECTS(m_services, m_inventory, m_coreManager, m_coreProgress);
}

void SkerryProfileFieldUpdater::OnContextStart() {
    EventManager::Connect<Event_InventoryItemChanged>(
        this, [this](const Event_InventoryItemChanged& event) { OnInventoryItemChanged(event.itemType); });
    EventManager::Connect(SimpleEvent::LevelFailed, this, &SkerryProfileFieldUpdater::OnLevelFailed);
    // The event comes before the level's operation.
    EventManager::AsObservable(SimpleEvent::LevelCompleted).Delay(NextFrame()).Subscribe(this, [this] {
        OnLevelCompleted();
    });
}

// A value that arrives while there is no session is lost, so this is the way to fill the fields in
// once one exists. It reuses the handlers because they read current state: OnLevelFailed only
// sends the retry count and needs no failure.
void SkerryProfileFieldUpdater::RefreshAll() {
    SetField(CURRENT_LEVEL, m_inventory->GetSagaLevel());
    OnInventoryItemChanged(ItemType::Currency);
    OnInventoryItemChanged(ItemType::PowerUp);
    OnLevelFailed();
}

void SkerryProfileFieldUpdater::OnInventoryItemChanged(ItemType itemType) {
    if (itemType == ItemType::Currency) SetField(HARD_COIN_BALANCE, m_inventory->GetCoins());
    // The event tells the type of item but not which power-up changed, so all three balances are
    // sent. Other item types write nothing.
    if (itemType == ItemType::PowerUp) {
        SetField(CHILLING_WIND_BALANCE, m_inventory->GetPowerUpCount(PowerUpItemID::ChillingWind));
        SetField(DUCKLING_RAIN_BALANCE, m_inventory->GetPowerUpCount(PowerUpItemID::DucklingRain));
        SetField(FLOWER_SPROUT_BALANCE, m_inventory->GetPowerUpCount(PowerUpItemID::FlowerSprout));
    }
}

void SkerryProfileFieldUpdater::OnLevelFailed() {
    SetField(CONSECUTIVE_FAILS, m_coreManager->GetLevelRetryCount(m_coreManager->GetLastLevelMode()));
}

void SkerryProfileFieldUpdater::OnLevelCompleted() {
    SetField(CURRENT_LEVEL, m_coreProgress->CurrentSagaLevel());
    // A win ends the run of failures, so 0 is written directly instead of reading the retry count.
    SetField(CONSECUTIVE_FAILS, 0);
}

void SkerryProfileFieldUpdater::SetField(const char* name, int value) {
    // The session is fetched for each write, so a replaced session is picked up without
    // reconnecting.
    if (const Ref<Skerry::Session> session = m_services->Session()) session->SetProfileField(name, value);
}
