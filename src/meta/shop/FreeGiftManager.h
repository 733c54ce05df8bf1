#pragma once

#include "app/loader/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/inject/Inject.h"

class Inventory;

// Hands the player the bundles that the server has donated.
class FreeGiftManager : public DisposableDataAsset, public IInitializable {
    DESCRIBED(FreeGiftManager, DisposableDataAsset)

public:
    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override {}

    // Shows each in a popup of its own, and calls back once none is left.
    void CheckFreeGift(Delegate<> callback = {});

private:
    Inject<Inventory> m_inventory;
    bool m_isInit = false;
};
