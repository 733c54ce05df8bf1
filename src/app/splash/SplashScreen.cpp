/*
 * Runs the start of the game as one routine that passes a fixed series of gates, each finished
 * before the next begins. OnAwake prepares the picture and the time measurement, OnStart starts
 * the routine, and m_gate records where it stands. A ban or an outdated build ends the routine
 * with the splash still up. The steps for the restored state, the consent and the intro return at
 * once when they have nothing to do. The last step covers the screen with clouds and leaves for
 * the map or straight for a level.
 */
#include "app/splash/SplashScreen.h"

#include "app/loader/GameLoader.h"
#include "app/popups/ForceUpdatePopup.h"
#include "app/splash/LoadingTime.h"
#include "backend/consent/GdprConsentPopup.h"
#include "backend/kit/Consents.h"
#include "backend/kit/Session.h"
#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "backend/session/SkerrySessionManager.h"
#include "config/build/BuildConfig.h"
#include "config/build/SceneContainer.h"
#include "config/parameters/IntroConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "content/downloads/AccountRecoverManager.h"
#include "content/downloads/AssetsManager.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/records/BackendEvents.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "core/util/platform/Version.h"
#include "core/util/rules/CoreEnums.h"
#include "core/util/rules/LevelType.h"
#include "economy/intro/IntroManager.h"
#include "economy/inventory/Inventory.h"
#include "engine/async/Subject.h"
#include "engine/base/DateTime.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ScenePictures.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "level/session/ICloudTransitionPopup.h"
#include "meta/events/shop/SeasonalSplash.h"
#include "meta/map/intro/IntroComicPopup.h"
#include "meta/map/intro/IntroVideoPopup.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/diagnostics/NetworkErrorPopup.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/safety/AgeCheckPopup.h"
#include "services/safety/PlayerBanPopup.h"
#include "ui/localization/ILocalizer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SplashScreen) {
    FIELDS(onSplashShownEvent, m_playerIDText, m_splashImage, m_comicBackdrop);
    STATE(m_gate);
    INJECTS(m_localizer, m_userPrefs, m_coreProgress, m_coreManager, m_parameters, m_clientOperationsManager,
            m_inventory, m_assetsManager, m_skerryServices, m_skerrySessionManager, m_attributionAnalytics,
            m_notificationsManager, m_introManager, m_accountRecoverManager, m_preLevelExtraBirdManager,
            m_eventConfiguration);
    METHODS(ResetProgress);
}

namespace {

// Up to this many pixels on the screen's shorter side, textures load at half their size.
constexpr int SmallScreenPixels = 800;

} // namespace

void SplashScreen::LandingScreenLoaded() {
    LoadingTime::ReportMapReached();
}

void SplashScreen::ChooseTextureSize() {
    // A screen of 1280 by 720 has a shorter side of 720 and takes the half size; one of 1920 by
    // 1080 keeps the full size. Turning the device changes neither.
    Texture::SetHalfSize(std::min(Screen::Width(), Screen::Height()) <= SmallScreenPixels);
}

bool SplashScreen::NeedsForceUpdate() const {
    // A build equal to the minimum passes; only an older one is held back.
    return Lumo::Version(BuildConfig::BuildVersion()) < Lumo::Version(m_parameters->Data().MinVersionNumber);
}

bool SplashScreen::IsPlayerBanned() const {
    return m_userPrefs->GetBool(ClientOperationManager::KeyPlayerBanned);
}

void SplashScreen::ResetProgress() {
    m_assetsManager->DeleteDownloadedAssets();
    m_userPrefs->DeleteAll();
}

void SplashScreen::OnAwake() {
    SeasonalSplash::CheckForEventSplash(*m_splashImage, *m_eventConfiguration);
    // Hidden until ShowPlayerId finds a stored id, so that no label appears without one.
    m_playerIDText->GetSceneObject()->SetActive(false);
    LoadingTime::OnSplashCreated();
    ChooseTextureSize();
}

void SplashScreen::OnStart() {
    Run().Start(this);
}

void SplashScreen::OnAppPause(bool paused) {
    LoadingTime::OnAppPause(paused);
}

Routine SplashScreen::Run() {
    co_await Until([this] { return m_localizer->IsInit() && m_userPrefs->IsInit(); });
    LoadingTime::ReportSplashStarted(m_notificationsManager->StartedFromNotification());
    ShowPlayerId();
    // After a ban m_gate still reads Loader, since the next gate is never set.
    if (!co_await WaitForLoader()) co_return;
    // Read again, since the id may have been stored or changed during the login just waited for.
    ShowPlayerId();

    m_gate = Gate::AgeCheck;
    if (m_parameters->Data().ageCheck && Skerry::Consents::ShouldPromptForAgeCheck()) {
        co_await AgeCheckPopup::AgeCheckFlow(m_skerryServices);
    }
    m_gate = Gate::Restore;
    co_await WaitForRestoredState();

    m_gate = Gate::Content;
    EventManager::Send(StartContentDownload());
    // The wait has no time limit: the splash stays at this gate for as long as the content is not
    // ready.
    co_await Until([this] { return m_assetsManager->IsContentReady(); });

    m_gate = Gate::Consent;
    co_await AskForConsent();

    m_gate = Gate::ForceUpdate;
    if (NeedsForceUpdate()) {
        PopupHost::Show<ForceUpdatePopup>();
        co_return;
    }
    m_coreManager->SetOriginScreen(CoreEnums::Screens::Map);
    if (m_accountRecoverManager->ActionRequired()) {
        m_introManager->SetupWelcomeChest();
        m_preLevelExtraBirdManager->CheckIfAlreadyUnlocked();
    }
    m_gate = Gate::Intro;
    co_await ShowIntro();

    m_gate = Gate::Clouds;
    co_await Leave();
}

void SplashScreen::ShowPlayerId() {
    const std::string customerId = KeyValueStore::GetString("LastCustomerId");
    m_playerIDText->GetSceneObject()->SetActive(!customerId.empty());
    m_playerIDText->SetArgument("customerId", customerId);
}

// False for a banned player.
Task<bool> SplashScreen::WaitForLoader() {
    co_await While([this] { return m_skerryServices->IsLoginInProgress(); });
    co_await NextFrame();
    // A failure ends the wait as well as a finished loader does, so that a banned player is not
    // held here by a loader that may not finish.
    co_await Until(
        [this] { return m_skerrySessionManager->Failure() || GameLoader::LoaderInstance()->IsInitialized(); });

    const auto& ban = m_skerrySessionManager->Failure();
    if (ban && !PopupHost::IsOpen<PlayerBanPopup>()) {
        PopupHost::Show<PlayerBanPopup>()->Setup(ban->ReasonCode, DateTime::FromUnixMilliseconds(ban->BannedUntil));
    }
    co_return !ban;
}

// An account without an inventory on this device must not be played until the server has sent one.
Routine SplashScreen::WaitForRestoredState() {
    using enum ClientOperationManager::SyncStatus;
    // A level above 1 or a valid local inventory means that this device already has a state to
    // play on. Without a session to restore, as for a new player, there is no account to wait for.
    if (m_coreProgress->CurrentSagaLevel() > 1 || m_inventory->IsLocalStateValid()) co_return;
    if (!Skerry::Session::HasRestorableSession()) co_return;

    // Only the status Ok leads out of this loop. After a failure the player has to close the
    // network popup, then the login is tried again and another flush follows, as often as it
    // takes.
    while (m_clientOperationsManager->CurrentSyncStatus() != Ok) {
        if (m_clientOperationsManager->CurrentSyncStatus() == Failed) {
            co_await PopupHost::GetOpenedPopup<NetworkErrorPopup>(/*showIfNotOpen=*/true)->OnCloseAsObservable();
            // Nothing can be sent without a session.
            m_skerrySessionManager->RetryLogin();
            co_await While([this] { return m_skerryServices->IsLoginInProgress(); });
        }
        // A send already under way is left to finish, and a later turn reads its result.
        if (!m_clientOperationsManager->IsSending()) co_await m_clientOperationsManager->FlushRoutine();
        // Each turn gives up a frame; without that, the loop would spin during a send and never
        // let the status change.
        co_await NextFrame();
    }
}

Routine SplashScreen::AskForConsent() {
    if (!m_skerrySessionManager->IsGDPRConsentAnswerPending()) co_return;

    if (m_parameters->Data().gdprConsentDialog) {
        // The subject replays its completion, so an answer that comes before the wait below begins
        // is not lost.
        const ReplaySubject<> answered;
        const auto answerWith = [this, answered](std::optional<ConsentAnswer> answer) {
            return Delegate<>(this, [this, answered, answer] {
                if (answer) UpdateConsentAnswer(*answer);
                answered.CompleteWith();
            });
        };
        // The third callback ends the wait without recording or sending an answer, since it
        // carries none.
        PopupHost::Show<GdprConsentPopup>()->Setup(*m_skerrySessionManager->GdprConsent(),
                                                   answerWith(ConsentAnswer::Yes), answerWith(ConsentAnswer::No),
                                                   answerWith(std::nullopt));
        co_await answered;
    }
    // Reached after any of the three callbacks, and also when the parameters turn the dialog off,
    // but not through the early return above.
    m_skerryServices->SkerryAds()->InitializeAds();
}

void SplashScreen::UpdateConsentAnswer(ConsentAnswer answer) {
    // Copied before the session manager is told of the answer, so that the id and version sent are
    // those that the player was asked about.
    const Skerry::Consents::Consent consent = *m_skerrySessionManager->GdprConsent();
    const auto onError = [id = consent.Id, answer](Skerry::Consents::ErrorCode code, const std::string& message) {
        Debug::LogErrorFormat("UpdateConsentAnswer: {0} - {1} - {2} - {3}", id, answer, code, message);
    };
    // The answer is set locally without waiting for the server. If the server's update fails, the
    // error is only logged and the start goes on.
    m_skerrySessionManager->UpdateConsentAnswer(answer);
    // Both callbacks are bound to the session manager, and the error handler holds only copied
    // values, so a reply that arrives after the splash has gone needs nothing from it.
    m_skerryServices->Consents()->UpdateAnswer(consent.Id, consent.Version, answer,
                                               {m_skerrySessionManager, &SkerrySessionManager::UpdateConsents},
                                               {m_skerrySessionManager, onError});
}

Routine SplashScreen::ShowIntro() {
    if (!m_introManager->IntroFlowEnabled()) co_return;
    co_await (m_introManager->IntroMode() == IntroMode::Video ? ShowIntroVideo() : ShowIntroComic());
}

Routine SplashScreen::ShowIntroVideo() {
    const Ref<ICloudTransitionPopup> clouds = m_eventConfiguration->ShowCloudTransition();
    co_await clouds->OpenAsObservable();
    const Ref<IntroVideoPopup> video = PopupHost::Show<IntroVideoPopup>();
    const bool isPrepared = co_await video->PrepareAsObservable();
    // The clouds hide the preparation and open whether or not it succeeded. An unprepared video is
    // not played, and the start simply goes on.
    clouds->Close();
    if (isPrepared) co_await video->PlayAsObservable();
}

Routine SplashScreen::ShowIntroComic() {
    const Ref<ICloudTransitionPopup> clouds = m_eventConfiguration->ShowCloudTransition();
    co_await clouds->OpenAsObservable();
    clouds->Close();
    // Nothing is awaited between the clouds' closing call and the popup, so backdrop and comic are
    // in place as the clouds begin to part.
    m_comicBackdrop->SetActive(true);
    co_await PopupHost::Show<IntroComicPopup>()->OnCloseAsObservable();
}

bool SplashScreen::GoesStraightToLevel() const {
    const IntroManager& intro = *m_introManager;
    // Without DirectToLevel the way leads to the map. With it, a player whose intro is off still
    // goes to the level while the welcome chest is active and unclaimed, and to the map once it is
    // claimed.
    return intro.DirectToLevel() &&
           (intro.IntroFlowEnabled() || (intro.WelcomeStarChestActive() && !intro.WelcomeChestClaimed()));
}

Routine SplashScreen::Leave() {
    // Decided before the intro is marked as played below, since that mark may change what the
    // intro manager answers.
    const bool toLevel = GoesStraightToLevel();
    // The map's pictures are decoded on other threads while the clouds close, instead of in its first frame.
    if (!toLevel) ScenePictures::Prefetch(SceneContainer::MapSceneName);
    co_await m_eventConfiguration->ShowCloudTransition()->OpenAsObservable();
    // The video popup stays open after playing and closes only now, behind the clouds, so that the
    // splash does not show in between.
    PopupHost::CloseIfVisible<IntroVideoPopup>();
    m_introManager->SetHasIntroComicBeenPlayed(true);

    // A level start ends here: the transition event, the attribution's session start and the shown
    // event belong to the way to the map.
    if (toLevel) co_return m_coreManager->LoadLevel(LevelType::Saga, m_coreProgress->CurrentSagaLevel());
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Meta, GlobalState::Meta));
    m_attributionAnalytics->OnSessionStarted();
    onSplashShownEvent->Raise(this);
}
