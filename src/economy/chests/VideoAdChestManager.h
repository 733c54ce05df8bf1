#pragma once

#include "backend/operations/VideoAdChestType.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class CoreProgressBase;
class InternalMailbox;
class LoseVideoAdChestManager;
class MetaGameParameters;
class WinVideoAdChestManager;

// Posts the offer of a video-ad chest to the map, when the end of a level earns one. It starts to count once the
// configuration is there and the player has come far enough, and then keeps that tuning for the run.
class VideoAdChestManager : public Object, public IStartable, public IDisposable {
    DESCRIBED(VideoAdChestManager, Object)

public:
    using ChestType = VideoAdChestType;

    void OnContextStart() override;
    void Dispose() override { m_disposables.Clear(); }

    bool HasPendingVideoAd() const;

private:
    void InitializeInternal();

    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<WinVideoAdChestManager> m_winVideoAdChestManager;
    Inject<LoseVideoAdChestManager> m_loseVideoAdChestManager;
    Inject<InternalMailbox> m_mailbox;
    Inject<CoreProgressBase> m_coreProgress;
    SubscriptionBag m_disposables;
};
