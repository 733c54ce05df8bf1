/*
 * Takes the saga level and player XP straight from the inventory on every call and keeps no copy
 * of either.
 */
#include "level/session/CoreProgressCasual.h"

#include "economy/inventory/Inventory.h"
#include "engine/reflect/Describe.h"

DESCRIBE(CoreProgressCasual) {
    INJECTS(m_inventory);
}

void CoreProgressCasual::OnContextStart() {
    Init("Core");
}

int CoreProgressCasual::CurrentSagaLevel() const {
    return m_inventory->GetSagaLevel();
}

int CoreProgressCasual::PlayerXp() const {
    return m_inventory->GetPlayerXp();
}
