#pragma once

#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

class AssetDownloadCache;
class ChaptersConfig;
class ContentPreloader;
class CoreProgressBase;
class INetworkProviderManager;
class MetaGameParameters;
class IAccountProfile;

// Tells the player, once and on the map, that the device now plays another account. It then asks to download the
// chapters that the account has reached, and restarts the game.
class AccountRecoverManager : public DisposableDataAsset, public IInitializable {
    DESCRIBED(AccountRecoverManager, DisposableDataAsset)

public:
    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    void BeforeReset() override {}
    void Reset() override {}

    // The server has named another player than the save file.
    bool IsAccountRecovered() const;
    // The player has switched accounts by signing in.
    bool IsAccountConnected() const;
    bool ActionRequired() const { return IsAccountRecovered() || IsAccountConnected(); }
    // Calls back at once when there is nothing to tell.
    void CheckIfAccountIsRecovered(Delegate<> callback);

    // One value: whether the later chapters may be downloaded. True at once when there is no need to ask.
    Observable<bool> CheckDownloadConsent();

private:
    Routine AnnounceRecovery(Delegate<> callback);
    Routine AnnounceConnection(Delegate<> callback);
    Routine CheckDownloadConsentInternal();
    Task<bool> AskToDownload();
    bool IsNearSecondChapter() const;

    Inject<IAccountProfile> m_playerProfile;
    Inject<AssetDownloadCache> m_downloadCacher;
    Inject<ChaptersConfig> m_chaptersConfig;
    Inject<CoreProgressBase> m_coreProgressBase;
    Inject<INetworkProviderManager> m_networkProviderManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ContentPreloader> m_preloader;
    SubscriptionSlot m_announcement;
    bool m_isInit = false;
};
