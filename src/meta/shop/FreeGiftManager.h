#pragma once

#include "core/events/assets/GameEventListener.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/inject/Inject.h"

class InternalMailbox;
class Inventory;

// Hands the player the bundles that the server has donated.
class FreeGiftManager : public DisposableDataAsset, public IInitializable {
    DESCRIBED(FreeGiftManager, DisposableDataAsset)

public:
    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override { m_metaScreenSequenceListener.StopListening(); }

    // Shows each in a popup of its own, and calls back once none is left.
    void CheckFreeGift(Delegate<> callback = {});

private:
    // Has the map show a gift that arrives while the player is looking at it.
    void AnnounceGifts();

    GameEventListener m_metaScreenSequenceListener;
    Inject<Inventory> m_inventory;
    Inject<InternalMailbox> m_mailbox;
    bool m_isInit = false;
};
