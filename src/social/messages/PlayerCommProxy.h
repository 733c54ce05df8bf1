#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "social/messages/IPlayerCommProxy.h"

class ClientOperationManager;
class IPlayerCommController;
class Inventory;
class Label;
class MetaGameParameters;
class RewardManager;
namespace Kestrom {
class Localizer;
}

// The map's side of the feed of messages: it keeps the unread badge on the settings button, opens links, and shows
// the rewards that the player claimed in the inbox.
class PlayerCommProxy : public Behaviour, public IPlayerCommProxy {
    DESCRIBED(PlayerCommProxy, Behaviour)

public:
    static constexpr double LinkFallbackSeconds = 1;

    void UpdatePlayerState(Delegate<> onDone) override;
    std::string Language() const override;
    std::string StoreURL() const override;
    void ProcessUrl(const std::string& url, const std::string& backupUrl, Delegate<> onLoaded) override;
    bool CreatePopupForPendingBundles(Delegate<> onDone) override;
    Observable<bool> EnsureFontAtlas(const std::string& text) override;

    void SetNotificationIcon(int count);
    // After a claim: the reward is shown, flown to its counters and claimed.
    void FlushCallBack(Delegate<> onDone);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnBackInGame();
    Routine Register();
    Routine WaitForLink(bool waits, std::string backupUrl);

    Ref<SceneObject> m_iconNotification;
    Ref<Label> m_number;

    Inject<IPlayerCommController> m_controller;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<Kestrom::Localizer> m_localizer;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<Inventory> m_inventory;
    Inject<RewardManager> m_rewardManager;

    bool m_openingPage = false;
    // The link being opened has left the game.
    bool m_pageOpened = false;
    Delegate<> m_onLoaded;
};
