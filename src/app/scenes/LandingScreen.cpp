/*
 * Runs the map screen from its start to the return from a pause. OnStart locks the buttons and
 * prepares the lobby's parts; once all are through, OnLobbyReady tells the splash, asks for the
 * sequence of map actions and starts two routines, one that tells of an unreadable save and one
 * that flushes operations at intervals. Each completed flush compares the progress with what was
 * last shown and asks for the sequence again. Pause and focus share m_pausedTime and m_isPaused to
 * choose between a new login, a flush and neither.
 */
#include "app/scenes/LandingScreen.h"

#include "app/loader/GameLoader.h"
#include "app/popups/ExitGamePopup.h"
#include "app/splash/SplashScreen.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/requests/ServerRequestHandler.h"
#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/services/IUserPrefs.h"
#include "economy/chests/UISunChestProgressBar.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Streams.h"
#include "engine/base/Format.h"
#include "engine/device/IDevice.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "meta/map/mailbox/InternalMailboxConsumer.h"
#include "meta/map/screen/ILobbyAsyncInitializable.h"
#include "meta/map/screen/ResourceBar.h"
#include "services/analytics/AudioAnalytics.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

DESCRIBE(LandingScreen) {
    OPTIONAL_FIELDS(m_sceneCamera, m_playScreen, m_badgeGroup, m_profileBar, m_starChestProgressBar);
    STATE(m_buttonsInteractable);
    INJECTS(m_userPrefs, m_saveFile, m_parameters, m_clientOperationManager, m_serverRequestHandler, m_initializables,
            m_skerryServices, m_skerryService, m_skerrySessionManager, m_mailboxConsumer, m_resourceBar,
            m_eventConfigManager, m_sunChestBar, m_inventory);
}

namespace {

using SyncStatus = ClientOperationManager::SyncStatus;

constexpr double UnreadableSavePauseSeconds = 0.5;
constexpr double FirstFlushSeconds = 3;
constexpr double FlushSeconds = 30;
constexpr double WalletFlushSeconds = 5;
constexpr double FlushAfterPauseSeconds = 60;

DateTime Now() {
    return DateTime::FromUnixMilliseconds(Time::UtcMilliseconds());
}

void SetButtonsInteractable(const Component* root, Inactive inactive, bool interactable) {
    if (!root) return;
    for (const Ref<Button>& button : root->GetComponentsInChildren<Button>(inactive)) {
        button->SetInteractable(interactable);
    }
}

} // namespace

void LandingScreen::SetPlayScreenButtonsInteractable(bool interactable) {
    // During a hand-over a request to unlock turns into a lock, so nobody can free the buttons in
    // the middle of it.
    interactable = interactable && !m_handingOver;
    // An unchanged state leaves the buttons untouched, so one that comes in between has to get its
    // state from RegisterPlayScreenButton.
    if (std::exchange(m_buttonsInteractable, interactable) == interactable) return;

    SetButtonsInteractable(m_playScreen, Inactive::Include, interactable);
    // A button that was hidden meanwhile must not come back locked.
    const Inactive inactive = interactable ? Inactive::Include : Inactive::Skip;
    SetButtonsInteractable(m_resourceBar, inactive, interactable);
    for (const Ref<Transform>& root : {m_profileBar, m_badgeGroup, m_starChestProgressBar}) {
        SetButtonsInteractable(root, inactive, interactable);
    }
    for (const Ref<Button>& button : m_playScreenButtons) {
        if (button) button->SetInteractable(interactable);
    }
}

void LandingScreen::SetHandingOver(bool handingOver) {
    m_handingOver = handingOver;
    // Ending the hand-over only lifts the ban; the buttons stay locked until someone asks to
    // unlock them.
    if (handingOver) SetPlayScreenButtonsInteractable(false);
}

void LandingScreen::SetUIVisible(bool visible) {
    GetSceneObject()->SetActive(visible);
    m_resourceBar->GetSceneObject()->SetActive(visible);
}

void LandingScreen::RegisterPlayScreenButton(Ref<Button> button) {
    // A button that registers while the screen is locked starts locked, and is freed with the
    // rest.
    m_playScreenButtons.emplace_back(std::move(button))->SetInteractable(m_buttonsInteractable);
}

void LandingScreen::UnregisterPlayScreenButton(const Ref<Button>& button) {
    std::erase(m_playScreenButtons, button);
}

void LandingScreen::RunLandingScreenActionSequence() {
    m_mailboxConsumer->RequestSequenceRun();
}

void LandingScreen::OnAwake() {
    if (m_sceneCamera) m_sceneCamera->SetEnabled(false);
    m_clientOperationManager->FlushCompleted().Subscribe(this, [this] {
        // Any progress checks are posted before the run is asked for, so that this run can take
        // them up.
        ShowProgressFromServer();
        RunLandingScreenActionSequence();
    });
}

void LandingScreen::OnStart() {
    AudioAnalytics::AnnounceGameContextChange("metagame");
    // The lock outlasts the preparations: OnLobbyReady does not lift it, and the buttons wait for
    // a caller to do so.
    SetPlayScreenButtonsInteractable(false);

    std::vector<Observable<>> preparations;
    for (const Ref<ILobbyAsyncInitializable>& part : m_initializables) {
        preparations.push_back(part->Initialize());
    }
    Streams::WhenAll(preparations).Subscribe(this, [this] { OnLobbyReady(); });
    PopupHost::OnUnhandledBackButtonPressed().Add(this, &LandingScreen::OnBackButtonPressed);
}

void LandingScreen::OnDisable() {
    m_userPrefs->Save();
}

void LandingScreen::OnAppPause(bool paused) {
    m_isPaused = paused;
    if (paused) {
        m_pausedTime = Now();
        // Unsent operations go out now, since the system may end an app in the background.
        FlushIfUnsent();
    } else if (NeedsRelogin()) {
        EventManager::Send(SimpleEvent::ReloginFromResume);
        GameLoader::LoaderInstance()->ReLogin();
    } else if (FlushOnResume()) {
        m_clientOperationManager->Flush();
    }
}

void LandingScreen::OnAppFocus(bool focused) {
    if (!focused) {
        m_pausedTime = Now();
    } else if (!m_isPaused) {
        m_skerrySessionManager->RetryLogin();
        if (FlushOnResume()) m_clientOperationManager->Flush();
    }
}

void LandingScreen::OnLobbyReady() {
    m_eventConfigManager->CloseIfCloudTransitionVisible();
    m_isPaused = false;
    SplashScreen::LandingScreenLoaded();
    // The baseline for ShowProgressFromServer. A flush that completes earlier has nothing to
    // compare with and posts no checks.
    m_shownProgress = {m_inventory->GetSagaLevel(), m_inventory->GetPlayerXp()};
    RunLandingScreenActionSequence();
    TellOfUnreadableSave().Start(this);
    FlushWhileIdle().Start(this);
}

// Where the progress came back from: the last good copy, which says how far back it goes, or online the server's state.
// It waits for what the map tells at its start, which may close every popup to make room for its own, and is told again
// on the next map until the player has closed it, which a new login may take away.
Routine LandingScreen::TellOfUnreadableSave() {
    if (!m_saveFile->UnreadableSaveToTell()) co_return;
    do {
        co_await Seconds(UnreadableSavePauseSeconds);
    } while (m_mailboxConsumer->IsSequenceRunning() || PopupHost::AnyPopupVisible());
    // Asked again after the wait, during which the report may have been taken.
    const std::optional<UserPrefs::UnreadableSave> save = m_saveFile->UnreadableSaveToTell();
    if (!save) co_return;
    ContentTable content = {{"title", "DISK/unreadableTitle"}};
    if (!save->tookKeptCopy) {
        content.Set("message", m_skerryServices->IsLoggedIn() ? "DISK/unreadableOnline" : "DISK/unreadable");
    } else if (save->keptCopySavedAt <= 0) {
        content.Set("message", "DISK/keptCopy");
    } else {
        constexpr std::int64_t MillisecondsPerMinute = 60'000;
        // At least 1, so that a copy 20 seconds old, or one dated ahead of the clock, reads as 1
        // minute and not as 0 or less.
        const std::int64_t minutes =
            std::max<std::int64_t>(1, (Time::UtcMilliseconds() - save->keptCopySavedAt) / MillisecondsPerMinute);
        const std::int64_t hours = minutes / 60, days = hours / 24;
        // Each unit lasts until the next one reaches 2: 119 minutes stay minutes, 120 become 2
        // hours, 47 hours stay hours and 48 become 2 days. Divisions round down, so 179 minutes
        // also read as 2 hours.
        if (minutes < 120) {
            content.Set("message", "DISK/keptMinutes");
            content.Set("count", Format("minutes,{0}", minutes));
        } else if (hours < 48) {
            content.Set("message", "DISK/keptHours");
            content.Set("count", Format("hours,{0}", hours));
        } else {
            content.Set("message", "DISK/keptDays");
            content.Set("count", Format("days,{0}", days));
        }
    }
    if (const Ref<GenericErrorPopup> popup = PopupHost::Show<GenericErrorPopup>(content)) {
        popup->onClose.push_back({this, [this] { m_saveFile->TakeUnreadableSave(); }});
    }
}

// The sun chest's tooltip lies over the map, and the key puts it away before it asks whether to quit.
void LandingScreen::OnBackButtonPressed() {
    if (m_sunChestBar && m_sunChestBar->CloseToolTip()) return;
    PopupHost::Show<ExitGamePopup>();
}

// Also while nothing waits to be sent, once the last player state is older than a sync's interval: another device of
// the player's may have played meanwhile, and the map shows what the server has, on coming back to it and at rest.
Routine LandingScreen::FlushWhileIdle() {
    co_await Seconds(FirstFlushSeconds);
    while (true) {
        if (m_clientOperationManager->CurrentSyncStatus() == SyncStatus::Ok) {
            if (m_clientOperationManager->IsInit() && m_clientOperationManager->IsSyncPending()) {
                m_clientOperationManager->Flush();
            }
        } else {
            FlushIfUnsent();
        }
        // Chosen anew each round: 5 seconds while wallet requests wait, otherwise 30. A request
        // that comes just after the choice does not shorten the pause already begun.
        co_await Seconds(m_clientOperationManager->PendingWalletRequests() > 0 ? WalletFlushSeconds : FlushSeconds);
    }
}

void LandingScreen::FlushIfUnsent() {
    const SyncStatus status = m_clientOperationManager->CurrentSyncStatus();
    // Failed counts as unsent too, so each call also retries a flush that went wrong.
    if (m_clientOperationManager->IsInit() && (status == SyncStatus::Pending || status == SyncStatus::Failed)) {
        m_clientOperationManager->Flush();
    }
}

// The bars and the unlocks of the map show a progress that the server's state has moved as they show a level won.
void LandingScreen::ShowProgressFromServer() {
    if (!m_shownProgress) return;
    const std::pair progress{m_inventory->GetSagaLevel(), m_inventory->GetPlayerXp()};
    // The new pair is stored in the same step, so one change is posted once. Going from level 12
    // with 300 XP to level 12 with 340 posts the checks; the next flush with the same pair does
    // not.
    if (std::exchange(*m_shownProgress, progress) != progress) m_mailboxConsumer->PostProgressChecks();
}

bool LandingScreen::NeedsRelogin() const {
    // A login already under way is left to finish.
    if (m_skerryServices->IsLoginInProgress()) return false;

    const bool isReachable = m_skerryService->InternetReachability().Value() != NetworkReachability::NotReachable;
    // Online but logged out calls for a login however short the pause was. Offline, the length of
    // the pause below still decides.
    if (isReachable && !m_skerryServices->IsLoggedIn()) return true;

    const Ref<SkerryAds> ads = m_skerryServices->SkerryAds();
    // A long pause alone is not enough: a visible ad may be why the player was away, and a relogin
    // must not cut into an open server request.
    return SecondsSincePause() > m_parameters->Data().ReloginAfterPausedForSeconds && !(ads && ads->IsAnyAdVisible()) &&
           m_serverRequestHandler->ActiveRequests() < 1;
}

bool LandingScreen::FlushOnResume() const {
    const ClientOperationManager& operations = *m_clientOperationManager;
    // After Init any one reason is enough. With nothing waiting and the status Ok, 45 seconds away
    // bring no flush, while 61 do.
    return operations.IsInit() &&
           (operations.PendingWalletRequests() > 0 || operations.CurrentSyncStatus() != SyncStatus::Ok ||
            SecondsSincePause() > FlushAfterPauseSeconds);
}

double LandingScreen::SecondsSincePause() const {
    // Taken from clock time and not from counted frames, so time spent in the background is
    // included.
    return (Now() - m_pausedTime).TotalSeconds();
}
