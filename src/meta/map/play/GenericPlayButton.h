#pragma once

#include "core/util/rules/LevelDifficulty.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class BrewerButton;
class BrewerManager;
class WinStreakButton;
class WinStreakManager;
class AccountRecoverManager;
class CheckDownloadConsent;
class CoreProgressBase;
class EndGameEventManager;
class IAddressableCache;
class IEventConfigurationManager;
class ILevelAssetPreloader;
class IScenePreloader;
class ILandingScreen;
class LifeManager;
class MetaGameParameters;
class ResourceBar;
class SLTEventManager;
class SceneObject;
class SceneObjectFactory;
namespace CommonCore {
class CoreManagerBase;
}

// The map's door into a level. A press is checked, the level is fetched and preloaded while the player's bonuses fly to
// the button, and after the pre-level popup the clouds close in over the map.
class GenericPlayButton : public Behaviour {
    DESCRIBED(GenericPlayButton, Behaviour)

public:
    // What the button calls.
    void OpenPlayPopup();
    // The same without the checks for content and lives. Ignored during a handover.
    void HandlePlayButtonClick();
    // Each press that was accepted.
    Observable<> ButtonPressed() const { return m_pressSubject; }

    virtual void UpdateLevelNumber(int /*level*/, bool /*withEffects*/, LevelDifficultyTag) {}
    // The number of the level that it plays.
    virtual int GetNextLevelIndex() const = 0;

protected:
    virtual void StartLevelPreloading(int level);
    virtual void LoadLevel(int level);

    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<CoreProgressBase> m_coreProgressBase;

private:
    bool IsOutOfLevels() const;
    Routine HandOver();
    Task<bool> AskConsent();
    Task<bool> FetchContent();
    Routine FlyWinStreak();
    Routine FlyBrewerBonus();
    void ShowPreLevelPopup(int level);
    void StartLevelLoading(int level);
    void Release();

    Ref<WinStreakButton> m_winStreakButton;
    Ref<BrewerButton> m_brewerButton;
    Ref<SceneObject> m_angeredShotFloater;
    float m_betweenParticleFlyDelay = 0.3f;
    std::vector<AssetReference> m_preloadAssets;
    Inject<ILevelAssetPreloader> m_levelAssetPreloader;
    Inject<IScenePreloader> m_scenePreloader;
    Inject<LifeManager> m_lifeManager;
    Inject<WinStreakManager> m_winStreakManager;
    Inject<CheckDownloadConsent> m_checkDownload;
    Inject<EndGameEventManager> m_endGameEventManager;
    Inject<ILandingScreen> m_landingScreen;
    Inject<AccountRecoverManager> m_accountRecoverManager;
    Inject<BrewerManager> m_brewerManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<SLTEventManager> m_sltManager;
    Inject<IAddressableCache> m_addressableCache;
    Inject<ResourceBar> m_resourceBar;
    Inject<IEventConfigurationManager> m_eventConfigManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    // Which of the flights onto the button have run. The potion flies once for each visit to the map, the win streak
    // again after each pre-level popup.
    enum class SequenceState { None = 0, WinStreakDone = 2, BrewerDone = 4, AllDone = 6 };
    bool IsDone(SequenceState flight) const;
    void SetDone(SequenceState flight, bool done);

    Subject<> m_pressSubject;
    SequenceState m_sequenceState = SequenceState::None;
    bool m_playButtonClicked = false;
    // The running handover.
    RoutineHandle m_sequenceRoutine;
    bool m_isLeaving = false;
};
