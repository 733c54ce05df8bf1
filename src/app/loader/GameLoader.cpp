/*
 * Drives the start of the game as a loop. Waking sets up what lasts for the run, then Initialize
 * starts the services, whose callbacks arrive at OnInitDone, and the last of them leads to a check
 * of the whole. A good result ends the loop; a bad one leads through Retry, or through the wait on
 * an error popup, to ReturnToSplashScreen, which resets the services, loads the splash and calls
 * Initialize again. m_attempt tells these steps where the current try stands, and m_isReturning
 * keeps two returns from overlapping.
 */
#include "app/loader/GameLoader.h"

#include "app/contexts/Factories.h"
#include "app/loader/ErrorHandler.h"
#include "backend/session/LoginState.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "config/build/BuildConfig.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/BackendEvents.h"
#include "core/services/IInitializable.h"
#include "core/util/logging/Debug.h"
#include "engine/async/Wait.h"
#include "engine/base/PerRun.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "services/crashes/CrashReportManager.h"
#include "services/logs/LogCollector.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(GameLoader) {
    FIELDS(uiCamera, spawnTemplates, m_errorHandler, NetworkErrorGameEvent);
    STATE(m_attempt, m_reloginAttempts);
    INJECTS(m_initializeList, m_sceneObjectFactory, m_skerryServices, m_skerryService, m_skerrySessionManager,
            m_crashReportManager);
    METHODS(ReLogin, Restart);
}

namespace {

constexpr int MaxReloginAttempts = 3;
constexpr int ReloginDelayStepSeconds = 3;
// Well away from anything that a level draws.
constexpr Vector3 UICameraPosition{-100, 0, 0};

PerRun<Ref<GameLoader>> s_instance;

std::string Stamped(const std::string& message) {
    return Format("[GameLoader] ({0}) {1:F2}: {2}", Time::FrameCount(), Time::RealNow(), message);
}

void LogStep(const std::string& message) {
    DEBUG_LOG("{0}", Stamped(message));
}

void LogError(const std::string& message) {
    Debug::LogError(Stamped(message));
}

void MuteInBackground(bool isInBackground) {
    // A stored setting above 0 keeps its channel muted in the foreground too, so coming back does
    // not undo it.
    AudioWrapper::Instance().MuteSFX(isInBackground || KeyValueStore::GetInt(AudioWrapper::MUTE_SFX_KEY) > 0);
    AudioWrapper::Instance().MuteMusic(isInBackground || KeyValueStore::GetInt(AudioWrapper::MUTE_MUSIC_KEY) > 0);
}

// A popup that is already fading out ignores the order to close, and closing one may open the next. Neither may last
// into the splash, which lacks the services that they ask for.
void ClearPopups() {
    PopupHost::CloseAll(/*closeImmediately=*/true, /*clearOnClose=*/true);
    for (const Ref<UI::Popup>& popup : PopupHost::VisiblePopups()) {
        Destroy(popup->GetSceneObject());
        PopupHost::Instance()->PopupClosed(popup.Get());
    }
}

} // namespace

Ref<GameLoader> GameLoader::LoaderInstance() {
    return *s_instance;
}

Ref<IGameRestarter> IGameRestarter::Current() {
    return GameLoader::LoaderInstance();
}

std::vector<std::string> GameLoader::UnreadyServices() const {
    std::vector<std::string> names;
    for (const auto& [type, state] : m_initializationStates) {
        // Two signs must agree: the callback has come, and the service itself says that it is
        // initialised.
        if (!state.IsReady || !state.Initializable->IsInit()) names.push_back(type->FullName());
    }
    return names;
}

void GameLoader::ReLogin(int delaySeconds) {
    StartRoutine(ReloginFromSplashScreen(delaySeconds));
}

void GameLoader::Restart(int delaySeconds) {
    StartRoutine(RestartFromSplashScreen(delaySeconds));
}

void GameLoader::ResetScriptables() {
    // Emptied first, so that a late callback finds no entry in OnInitDone and is dropped.
    m_initializationStates.clear();
    // Two full passes, so every service has had BeforeReset before the first one is Reset. Both
    // run from last to first, the reverse of the order in which Initialize starts them.
    for (const auto step : {&IInitializable::BeforeReset, &IInitializable::Reset}) {
        for (auto service = m_initializeList.rbegin(); service != m_initializeList.rend(); ++service) {
            ((**service).*step)();
        }
    }
}

void GameLoader::OnAwake() {
    // Each return to the splash brings another.
    if (*s_instance) return DestroyNow(GetSceneObject());

    Debug::SetEnableLogging(BuildConfig::EnableLogger());
    LogCollector::RuntimeInitialize();
    GetSceneObject()->KeepAcrossScenes();
    *s_instance = this;

    // The handler listens before the backend starts, so that an error during the start already
    // finds it.
    m_errorHandler->Init();
    m_skerryService->StartSkerry();
    m_skerryServices->StartServices();
    SpawnPersistentObjects();
    EventManager::Connect<SkerryLoginStatus>(this, [this](const SkerryLoginStatus& status) {
        if (status.State != LoginState::LoggedIn) return;
        m_crashReportManager->InitializeCrashReport(m_skerryServices->GetAccountId(), /*reportEngineErrors=*/true);
    });
    Initialize();
}

void GameLoader::OnAppPause(bool paused) {
    MuteInBackground(paused);
}

void GameLoader::OnAppFocus(bool focused) {
    MuteInBackground(!focused);
}

void GameLoader::OnAppQuit() {
    ResetScriptables();
}

void GameLoader::SpawnPersistentObjects() {
    const auto spawn = [this](const Ref<SceneObject>& original, Vector3 position) {
        const Ref<SceneObject> object = m_sceneObjectFactory->Create(original, position, 0);
        object->SetName(original->Name());
        object->KeepAcrossScenes();
    };
    spawn(uiCamera, UICameraPosition);
    for (const Ref<SceneObject>& original : spawnTemplates) {
        spawn(original, Vector3(0));
    }
}

void GameLoader::Initialize() {
    LogStep("STARTED INITIALIZATION");
    m_attempt = Attempt::Running;
    m_crashReportManager->InitializeCrashReport(KeyValueStore::GetString("LastCustomerId"),
                                                /*reportEngineErrors=*/true);

    // All entries exist before the first Init, because a service may call back from within it.
    // Were they made one at a time, the first such callback would see 1 of 1 ready and end the
    // start early.
    for (const Ref<IInitializable>& service : m_initializeList) {
        CreateInitState(service);
    }
    for (const Ref<IInitializable>& service : m_initializeList) {
        const std::string name = service.GetObject()->GetTypeInfo().FullName();
        LogStep("START Initialize " + name);
        service->Init({this, &GameLoader::OnInitDone});
        if (m_errorHandler->ShowingError()) {
            LogError("CRITICAL INITIALIZE ERROR, A-BORT! " + name);
            return FailBehindErrorPopup();
        }
    }
    LogStep("WAITING INITIALIZATION");
}

void GameLoader::CreateInitState(const Ref<IInitializable>& service) {
    // Keyed by the address of the type's info, which is what the service passes back to
    // OnInitDone.
    m_initializationStates.Set(&service.GetObject()->GetTypeInfo(), {service});
}

void GameLoader::OnInitDone(const TypeInfo& type) {
    InitializationState* state = m_initializationStates.Find(&type);
    if (!state) return;

    state->IsReady = true;
    // Counted afresh from the flags, so a service that calls back twice still counts once.
    std::size_t ready = 0;
    std::string waiting;
    for (const auto& [service, serviceState] : m_initializationStates) {
        if (serviceState.IsReady) {
            ++ready;
        } else {
            waiting += service->FullName() + " ";
        }
    }
    const std::size_t total = m_initializationStates.size();
    LogStep(Format("COMPLETED {0}: {1}/{2}", type.FullName(), ready, total));
    LogStep("In queue: " + waiting);
    if (ready == total) ValidateInitializationState();
}

void GameLoader::ValidateInitializationState() {
    const std::vector<std::string> unready = UnreadyServices();
    for (const std::string& name : unready) {
        LogError(name + " IS NOT INIT!");
    }
    // An open error popup decides before the services do: even with all of them ready, the attempt
    // fails.
    if (m_errorHandler->ShowingError()) {
        LogStep("COMPLETED INITIALIZATION, SHOWING ERROR POPUP");
        return FailBehindErrorPopup();
    }

    const bool hasAppConfig = m_skerryServices->CurrentAppConfigStatus() != SkerryServices::AppConfigStatus::None;
    if (unready.empty() && hasAppConfig) {
        LogStep("COMPLETED INITIALIZATION");
        m_attempt = Attempt::Succeeded;
        return;
    }
    if (!hasAppConfig) LogError("DOESN'T HAVE APPCONFIG");
    LogError("COMPLETED INITIALIZATION WITH ABOVE ERRORS");
    // Set before Retry, because the return to the splash waits for as long as the attempt is
    // Running.
    m_attempt = Attempt::Failed;
    Retry();
}

void GameLoader::Retry() {
    // The return under way will start a new attempt by itself.
    if (m_isReturning) return;

    if (m_reloginAttempts < MaxReloginAttempts) {
        // The count goes up first, so the waits are (1 + 1) * 3 = 6 seconds, then 9, then 12.
        // Nothing in this class sets it back.
        LogStep(Format("RELOGIN ATTEMPT #{0}", ++m_reloginAttempts));
        ReLogin((m_reloginAttempts + 1) * ReloginDelayStepSeconds);
    } else {
        // With the automatic tries used up, the relogin travels as the event's callback;
        // ErrorHandler::OnNetworkError runs such a callback when its popup closes.
        NetworkErrorGameEvent->Raise(this, CallbackData::Create({this, [this] { ReLogin(); }}));
    }
}

// The popup may be one whose closing leads nowhere, and the splash would then wait for ever.
void GameLoader::FailBehindErrorPopup() {
    // The last service may call back from within Init and complete the attempt before the loop
    // notices a popup; that success stands.
    if (IsInitialized()) return;

    m_attempt = Attempt::Failed;
    m_errorWatch = After(this, While([this] { return m_errorHandler->ShowingError(); }), [this] {
        // By now the popup's own closing action may have moved things on. If it has only begun a
        // return, m_isReturning drops this second one.
        if (m_attempt == Attempt::Failed) ReLogin();
    });
}

// A relogin logs in anew; a restart keeps the session and fetches the assets anew.
Routine GameLoader::ReloginFromSplashScreen(int delaySeconds) {
    co_await ReturnToSplashScreen(delaySeconds, /*isRelogin=*/true);
}

Routine GameLoader::RestartFromSplashScreen(int delaySeconds) {
    co_await ReturnToSplashScreen(delaySeconds, /*isRelogin=*/false);
}

Routine GameLoader::ReturnToSplashScreen(int delaySeconds, bool isRelogin) {
    // The first request wins: one that comes during a return ends here, and its delay and kind are
    // dropped.
    if (std::exchange(m_isReturning, true)) co_return;
    co_await NextFrame();
    // A running attempt ends before its services are reset. A service that never calls back can
    // hold the return here until, for instance, AbandonAttempt marks the attempt Failed.
    co_await While([this] { return m_attempt == Attempt::Running; });

    ResetScriptables();
    // Set before the popups are cleared, so that the watch in FailBehindErrorPopup finds no Failed
    // attempt when its popup goes. It also keeps IsInitialized false throughout the delay.
    m_attempt = Attempt::Running;
    ClearPopups();
    Scenes::Load(RELOAD_SCENE_INDEX);
    if (delaySeconds > 0) LogStep(Format("Delaying relogin by {0} seconds", delaySeconds));
    co_await RealSeconds(std::max(delaySeconds, 0));
    co_await NextFrame();

    // Cleared before Initialize, which may fail at once; Retry would otherwise give up and leave
    // the game on the splash.
    m_isReturning = false;
    m_skerrySessionManager->RetryLogin(/*force=*/isRelogin, /*forceFetchAssets=*/!isRelogin);
    Initialize();
}
