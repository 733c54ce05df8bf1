/*
 * Declares the point through which the game sends analytics events, each a name with ordered text
 * parameters. The senders are static, so a caller needs no reference to the manager, while the
 * instance that is started and disposed with its context holds the services that player state is
 * read from. GetPlayerState gathers that state in the same type that events carry, so the two can
 * be merged by key.
 */
#pragma once

#include <string>
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

// Forward declarations are enough here, as the members below name these types only as template
// arguments. Code that calls one of them must include its header.
class IBrewerManager;
class ClientOperationManager;
class ICoreLevelManager;
class IEndGameEventManager;
class IGameNotificationsManager;
class INetworkProviderManager;
class IInventory;
class IPlayerProfile;
class IPlayerCommController;
class IUserPrefs;
class ILifeManager;
class IExtraBirdToggles;
class SkerryServices;
class ISLTEventManager;
class ISLTLives;
class ISunflowerManager;
class ITeamVsTeamEventManager;
class IWinStreakLevel;
namespace CommonCore {
class CoreManagerBase;
}

using AnalyticsParameters = OrderedMap<std::string, std::string>;

// The one door for analytics events. It adds the player's present state to each.
class AnalyticsManager : public Object, public IStartable, public IDisposable {
    DESCRIBED(AnalyticsManager, Object)

public:
    using Parameters = AnalyticsParameters;

    // Volumes are averages, and times are in seconds.
    struct AudioSession {
        // Every field starts at 0, so a caller may fill in only what it measured, but a reader
        // can't tell an unset field from a measured 0.
        int sfxVolume = 0;
        int musicVolume = 0;
        int deviceMediaVolume = 0;
        int elapsedTime = 0;
        int measuredTime = 0;
        int activeTime = 0;
        int hardwareMutedTime = 0;
        int sfxMutedTime = 0;
        int musicMutedTime = 0;
        int headphonesTime = 0;
    };

    // The player's state wins on equal keys. Before the services have started, the event is dropped.
    static void SendAnalyticEvent(const std::string& name, Parameters parameters = {});

    static void SendAudioSessionAnalytics(const AudioSession& session, const std::string& gameContext);
    static std::string LastLoadedLevelPath();
    static void SetLastLoadedLevelPath(std::string path);

    void OnContextStart() override;
    void Dispose() override;

    // When a source is missing or fails, the rows gathered up to there.
    Parameters GetPlayerState() const;

private:
    static void SendEvent(const std::string& name, const Parameters& parameters);

    // These add to the rows passed in instead of returning their own, so what was gathered before
    // a failing source is still there for the caller.
    void AddBalances(Parameters& state) const;
    void AddProgress(Parameters& state) const;
    void AddFeatures(Parameters& state) const;

    // Each source is optional, so test it before use: a missing one is an expected case that
    // shortens the player state.
    InjectOptional<IUserPrefs> m_userPrefs;
    InjectOptional<IInventory> m_inventory;
    InjectOptional<CommonCore::CoreManagerBase> m_coreManager;
    InjectOptional<ClientOperationManager> m_clientOperationManager;
    InjectOptional<ILifeManager> m_lifeManager;
    InjectOptional<IEndGameEventManager> m_endGameEventManager;
    InjectOptional<IWinStreakLevel> m_winStreakManager;
    InjectOptional<IPlayerProfile> m_playerProfile;
    InjectOptional<SkerryServices> m_skerryServices;
    InjectOptional<INetworkProviderManager> m_networkProvider;
    InjectOptional<IBrewerManager> m_brewerManager;
    InjectOptional<ISunflowerManager> m_sunflowerManager;
    InjectOptional<IGameNotificationsManager> m_notificationsManager;
    InjectOptional<IExtraBirdToggles> m_preLevelExtraBirdManager;
    InjectOptional<ISLTLives> m_sltLifeManager;
    InjectOptional<ISLTEventManager> m_sltEventManager;
    InjectOptional<ICoreLevelManager> m_coreLevelManager;
    InjectOptional<IPlayerCommController> m_playerComm;
    InjectOptional<ITeamVsTeamEventManager> m_teamVsTeamEventManager;
};
