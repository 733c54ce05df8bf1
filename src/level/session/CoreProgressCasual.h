#pragma once

#include "backend/profile/CoreProgressBase.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

class Inventory;

// Reads the progress from the inventory, so a player state from the server shows at once.
class CoreProgressCasual : public CoreProgressBase, public IStartable {
    DESCRIBED(CoreProgressCasual, CoreProgressBase)

public:
    int CurrentSagaLevel() const override;
    int PlayerXp() const override;

private:
    void OnContextStart() override;

    Inject<Inventory> m_inventory;
};
