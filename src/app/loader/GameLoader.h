#pragma once

#include <string>
#include <vector>
#include "core/services/IGameRestarter.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class ErrorHandler;
class GameEvent;
class GlobalSceneObjectFactory;
class ICrashReportManager;
class IInitializable;
class SkerryService;
class SkerryServices;
class SkerrySessionManager;

// Starts the game: the backend kit, the objects that last for the run, and then every IInitializable service. When the
// result is not good enough it goes back to the splash and tries again. There is one for the run.
class GameLoader : public Behaviour, public IGameRestarter {
    DESCRIBED(GameLoader, Behaviour)

public:
    static Ref<GameLoader> LoaderInstance();

    // Whether every service is ready and there is an app configuration.
    bool IsInitialized() const { return m_attempt == Attempt::Succeeded; }
    // The services that have not called back yet, or say that they are not initialised.
    std::vector<std::string> UnreadyServices() const;

    void ReLogin(int delaySeconds = 0) override;
    void Restart(int delaySeconds = 0) override;
    void ResetScriptables();
    void AbandonAttempt() override {
        if (m_attempt == Attempt::Running) m_attempt = Attempt::Failed;
    }

private:
    static constexpr int RELOAD_SCENE_INDEX = 1;

    enum class Attempt { Running, Succeeded, Failed };
    friend ENUM_NAMES(Attempt, Running, Succeeded, Failed);

    struct InitializationState {
        Ref<IInitializable> Initializable;
        bool IsReady = false;
    };

    void OnAwake() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    void SpawnPersistentObjects();
    void Initialize();
    void CreateInitState(const Ref<IInitializable>& service);
    void OnInitDone(const TypeInfo& type);
    void ValidateInitializationState();
    void Retry();
    void FailBehindErrorPopup();
    Routine ReloginFromSplashScreen(int delaySeconds);
    Routine RestartFromSplashScreen(int delaySeconds);
    Routine ReturnToSplashScreen(int delaySeconds, bool isRelogin);

    Ref<SceneObject> uiCamera;
    std::vector<Ref<SceneObject>> spawnTemplates;
    Ref<ErrorHandler> m_errorHandler;
    Ref<GameEvent> NetworkErrorGameEvent;

    InjectAll<IInitializable> m_initializeList;
    Inject<GlobalSceneObjectFactory> m_sceneObjectFactory;
    Inject<SkerryServices> m_skerryServices;
    Inject<SkerryService> m_skerryService;
    Inject<SkerrySessionManager> m_skerrySessionManager;
    Inject<ICrashReportManager> m_crashReportManager;

    OrderedMap<const TypeInfo*, InitializationState> m_initializationStates;
    SubscriptionSlot m_errorWatch;
    Attempt m_attempt = Attempt::Running;
    bool m_isReturning = false;
    int m_reloginAttempts = 0;
};
