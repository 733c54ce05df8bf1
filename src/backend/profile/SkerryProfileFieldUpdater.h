#pragma once

#include "config/items/ItemType.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class CoreProgressBase;
class IInventory;
class SkerryServices;
namespace CommonCore {
class CoreManagerBase;
}

// Copies a few numbers of the player's state into the backend session, which sorts players into segments by them.
class SkerryProfileFieldUpdater : public Object, public IStartable {
    DESCRIBED(SkerryProfileFieldUpdater, Object)

public:
    static constexpr const char* CURRENT_LEVEL = "current_level";
    static constexpr const char* HARD_COIN_BALANCE = "hc_balance";
    static constexpr const char* CHILLING_WIND_BALANCE = "powerup1_balance";
    static constexpr const char* DUCKLING_RAIN_BALANCE = "powerup2_balance";
    static constexpr const char* FLOWER_SPROUT_BALANCE = "powerup3_balance";
    static constexpr const char* CONSECUTIVE_FAILS = "consecutive_fails";

    void OnContextStart() override;
    void RefreshAll();

private:
    void OnInventoryItemChanged(ItemType itemType);
    void OnLevelFailed();
    void OnLevelCompleted();
    // Without a session nothing is written.
    void SetField(const char* name, int value);

    Inject<SkerryServices> m_services;
    Inject<IInventory> m_inventory;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<CoreProgressBase> m_coreProgress;
};
