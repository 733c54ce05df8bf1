#pragma once

#include <optional>
#include <utility>
#include <vector>
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/inject/Inject.h"
#include "meta/map/screen/ILandingScreen.h"

class Button;
class Camera;
class ClientOperationManager;
class IEventConfigurationManager;
class ILobbyAsyncInitializable;
class InternalMailboxConsumer;
class Inventory;
class IUserPrefs;
class UserPrefs;
class MetaGameParameters;
class ResourceBar;
class ServerRequestHandler;
class SkerryService;
class SkerryServices;
class SkerrySessionManager;
class UISunChestProgressBar;

// The root script of the map. It locks the map until that has prepared itself, keeps the client operations flowing to
// the server, and decides on resume whether to log in again. The mailbox consumer is what unlocks it.
class LandingScreen : public SceneBehaviour, public ILandingScreen {
    DESCRIBED(LandingScreen, SceneBehaviour)

public:
    bool ButtonsInteractable() const { return m_buttonsInteractable; }
    void SetPlayScreenButtonsInteractable(bool interactable) override;
    void SetHandingOver(bool handingOver) override;
    void SetUIVisible(bool visible) override;
    void RegisterPlayScreenButton(Ref<Button> button) override;
    void UnregisterPlayScreenButton(const Ref<Button>& button) override;
    void RunLandingScreenActionSequence();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    void OnLobbyReady();
    void OnBackButtonPressed();
    Routine TellOfUnreadableSave();
    Routine FlushWhileIdle();
    void FlushIfUnsent();
    void ShowProgressFromServer();
    bool NeedsRelogin() const;
    bool FlushOnResume() const;
    double SecondsSincePause() const;

    Ref<Camera> m_sceneCamera;
    // The buttons below these four are locked with the map.
    Ref<Transform> m_playScreen;
    Ref<Transform> m_badgeGroup;
    Ref<Transform> m_profileBar;
    Ref<Transform> m_starChestProgressBar;

    Inject<IUserPrefs> m_userPrefs;
    Inject<UserPrefs> m_saveFile;
    Inject<MetaGameParameters> m_parameters;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<ServerRequestHandler> m_serverRequestHandler;
    InjectAll<ILobbyAsyncInitializable> m_initializables;
    Inject<SkerryServices> m_skerryServices;
    Inject<SkerryService> m_skerryService;
    Inject<SkerrySessionManager> m_skerrySessionManager;
    Inject<InternalMailboxConsumer> m_mailboxConsumer;
    Inject<ResourceBar> m_resourceBar;
    Inject<IEventConfigurationManager> m_eventConfigManager;
    Inject<UISunChestProgressBar> m_sunChestBar;
    Inject<Inventory> m_inventory;

    std::vector<Ref<Button>> m_playScreenButtons;
    DateTime m_pausedTime;
    bool m_isPaused = false;
    bool m_buttonsInteractable = true;
    // The saga level and experience that the map has shown since it opened; a player state from the server that moves
    // them, from another device of the player's, has the map show them again.
    std::optional<std::pair<int, int>> m_shownProgress;
    bool m_handingOver = false;
};
