/*
 * Takes a press on the play button through to a loading level. OpenPlayPopup tests for levels and
 * lives, HandlePlayButtonClick locks the button, and the coroutine HandOver asks consent, fetches
 * content, preloads and runs the bonus flights before it shows the pre-level popup or goes
 * straight to loading. m_playButtonClicked holds the lock from the accepted press until Release,
 * so an exit from the handover that skips Release leaves the button dead. m_sequenceState
 * remembers which flights have run and outlives a single handover.
 */
#include "meta/map/play/GenericPlayButton.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/build/SceneContainer.h"
#include "config/parameters/MetaGameParameters.h"
#include "content/downloads/AccountRecoverManager.h"
#include "content/downloads/CheckDownloadConsent.h"
#include "content/scenes/ScenePreloader.h"
#include "core/events/EventManager.h"
#include "core/events/records/GlobalState.h"
#include "core/events/records/SceneEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IAddressableCache.h"
#include "core/util/rules/CoreEnums.h"
#include "core/util/rules/LevelType.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/lives/LifeManager.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/hud/brewer/BrewerButton.h"
#include "level/hud/brewer/BrewerManager.h"
#include "level/model/content/LevelAssetsPreloader.h"
#include "level/results/complete/NoMoreLevelsPopup.h"
#include "level/results/winstreak/WinStreakButton.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "level/session/ICloudTransitionPopup.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/events/slt/SLTEventManager.h"
#include "meta/map/play/PreLevelPopup.h"
#include "meta/map/screen/ILandingScreen.h"
#include "meta/map/screen/ResourceBar.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/MessagePopup.h"

DESCRIBE(GenericPlayButton) {
    OPTIONAL_FIELDS(m_winStreakButton, m_brewerButton, m_angeredShotFloater);
    FIELDS(m_betweenParticleFlyDelay, m_preloadAssets);
    INJECTS(m_coreManager, m_coreProgressBase, m_levelAssetPreloader, m_scenePreloader, m_lifeManager,
            m_winStreakManager, m_checkDownload, m_endGameEventManager, m_landingScreen, m_accountRecoverManager,
            m_brewerManager, m_metaGameParameters, m_sltManager, m_addressableCache, m_resourceBar,
            m_eventConfigManager, m_sceneObjectFactory);
    METHODS(OpenPlayPopup);
}

void GenericPlayButton::OpenPlayPopup() {
    if (IsOutOfLevels()) {
        PopupHost::Show<NoMoreLevelsPopup>();
    } else if (m_lifeManager->HasAnyKindOfLives()) {
        HandlePlayButtonClick();
    } else {
        // The click handler goes along as the callback, so a play that resumes from here does not
        // test for missing levels again.
        m_resourceBar->OpenLives({this, &GenericPlayButton::HandlePlayButtonClick});
    }
}

// The challenge's players are past the saga's end and skip its tests, but no button plays a level that the content
// lacks: the saga's own has none past the last, also while the player takes part in the challenge.
bool GenericPlayButton::IsOutOfLevels() const {
    if (m_endGameEventManager->IsParticipatingInEvent()) {
        // Level numbers start at 1 and LevelToLoadExists takes an index from 0, hence the minus
        // one. A next level of 0 does not count as out of levels here; HandOver stops on it and
        // releases the button.
        const int next = GetNextLevelIndex();
        return next > 0 && !m_coreManager->LevelToLoadExists(next - 1);
    }
    const int level = m_coreProgressBase->CurrentSagaLevel();
    // A limit of 0 or less switches this test off. With a limit of 200, level 200 still plays and
    // level 201 is out of levels.
    const int lastBeforeUpdate = m_metaGameParameters->Data().forcedUpdateAfterSagaLevel;
    return (lastBeforeUpdate > 0 && level > lastBeforeUpdate) || m_endGameEventManager->HasReachedMaxSagaLevel() ||
           !m_coreManager->LevelToLoadExists(level - 1);
}

void GenericPlayButton::HandlePlayButtonClick() {
    if (m_playButtonClicked) return;
    m_pressSubject.Emit();
    // Set before HandOver starts, since an early exit there clears it through Release. Set
    // afterwards, it could lock the button for good.
    m_playButtonClicked = true;
    m_landingScreen->SetHandingOver(true);
    m_coreManager->SetOriginScreen(CoreEnums::Screens::Map);
    m_sequenceRoutine = HandOver().Start(this);
}

Routine GenericPlayButton::HandOver() {
    if (!co_await AskConsent()) co_return Release();
    PopupHost::CloseAll();
    const int level = GetNextLevelIndex();
    if (level == 0) co_return Release();
    // AllDone is left over when a handover skipped the popup and the map is still here. The
    // popup's close handler clears the win streak bit, so a press after it takes the other branch.
    if (m_sequenceState == SequenceState::AllDone) {
        StartLevelPreloading(level);
    } else {
        if (!co_await FetchContent()) co_return Release();
        StartLevelPreloading(level);
        co_await WhenAll(FlyWinStreak(), FlyBrewerBonus());
    }

    // A missing offer config also leads to the popup; only a present one with ShowPreLevelPopup
    // off skips it.
    const auto& offer = m_metaGameParameters->Data().PreLevelExtraBirdConfig;
    if (offer && !offer->ShowPreLevelPopup) {
        StartLevelLoading(level);
    } else {
        ShowPreLevelPopup(level);
    }
}

namespace {

void ShowOffline() {
    PopupHost::Show<MessagePopup>({{"title", "ERRORS/errorConnection"},
                                   {"message", "DUVO_POPUPS/downloadAssetsInfoOffline"},
                                   {"message2", "ERRORS/errorTryAgain"}});
}

} // namespace

// A refusal returns false without a message, and an exception shows the offline popup first.
// Either way HandOver releases the button.
Task<bool> GenericPlayButton::AskConsent() {
    try {
        co_return co_await m_accountRecoverManager->CheckDownloadConsent().First();
    } catch (const std::exception&) {
        ShowOffline();
        co_return false;
    }
}

Task<bool> GenericPlayButton::FetchContent() {
    try {
        co_await m_checkDownload->CheckSubsequentDownloadsObservable();
        co_return true;
    } catch (const std::exception&) {
        ShowOffline();
        co_return false;
    }
}

// A bit test: state 4 against WinStreakDone gives 4 & 2 = 0, so not done. Asked about AllDone it
// would be true with just one bit set, so HandOver needs its comparison for equality.
bool GenericPlayButton::IsDone(SequenceState flight) const {
    return (static_cast<int>(m_sequenceState) & static_cast<int>(flight)) != 0;
}

void GenericPlayButton::SetDone(SequenceState flight, bool done) {
    // Clearing WinStreakDone from state 6 gives 6 & ~2 = 4, so the brewer's bit survives.
    const int others = static_cast<int>(m_sequenceState) & ~static_cast<int>(flight);
    m_sequenceState = static_cast<SequenceState>(done ? others | static_cast<int>(flight) : others);
}

void GenericPlayButton::StartLevelPreloading(int level) {
    m_levelAssetPreloader->StartPreload(level);
    for (const AssetReference& asset : m_preloadAssets) {
        m_addressableCache->Preload(asset, AutoRelease::Disabled);
    }
    m_scenePreloader->Preload(SceneContainer::LevelSceneName);
}

Routine GenericPlayButton::FlyWinStreak() {
    if (IsDone(SequenceState::WinStreakDone)) co_return;
    if (m_winStreakButton && m_angeredShotFloater) {
        std::vector<Observable<>> flights;
        // With 3 shots the button's graphics step through 2, 1 and 0, with the default pause of
        // 0.3 seconds after each charge. With 0 the loop is skipped and the flight still counts as
        // done.
        for (int left = m_winStreakManager->CurrentLevelRewards().AngeredShots; left > 0; --left) {
            m_winStreakButton->SetStreakLevelGraphics(left - 1);
            const auto charge =
                RewardObjectFloater::Spawn(m_angeredShotFloater, GetTransform(),
                                           m_winStreakButton->GetTransform()->Position(), *m_sceneObjectFactory);
            flights.push_back(charge->FlyTo(GetTransform()->Position()));
            co_await Seconds(m_betweenParticleFlyDelay);
        }
        co_await Streams::WhenAll(flights);
    }
    SetDone(SequenceState::WinStreakDone, true);
}

Routine GenericPlayButton::FlyBrewerBonus() {
    if (IsDone(SequenceState::BrewerDone)) co_return;
    if (m_brewerButton && m_brewerManager->Active()) co_await m_brewerButton->RunFloater(GetTransform()->Position());
    // Marked even if nothing flew, so a brewer that turns active later gets no flight while this
    // bit is set.
    SetDone(SequenceState::BrewerDone, true);
}

void GenericPlayButton::ShowPreLevelPopup(int level) {
    m_landingScreen->SetUIVisible(false);
    const Ref<PreLevelPopup> popup = PopupHost::Show<PreLevelPopup>();
    popup->Callback = {this, [this, level] { StartLevelLoading(level); }};
    popup->onClose.emplace_back(this, [this] {
        SetDone(SequenceState::WinStreakDone, false);
        m_landingScreen->SetUIVisible(true);
        // Once StartLevelLoading has set m_isLeaving, the release is left to the cloud callback,
        // and the button stays locked until then.
        if (!m_isLeaving) Release();
    });
}

void GenericPlayButton::StartLevelLoading(int level) {
    m_isLeaving = true;
    m_sltManager->SetLevelStartedFromPopup(false);
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Meta, GlobalState::Core));
    m_eventConfigManager->ShowCloudTransition()->Open({this, [this, level] {
                                                           LoadLevel(level);
                                                           // The map is still here if the level cannot be loaded.
                                                           m_isLeaving = false;
                                                           Release();
                                                       }});
}

void GenericPlayButton::LoadLevel(int level) {
    m_coreManager->LoadLevel(LevelType::Saga, level);
}

// Undoes the lock of HandlePlayButtonClick. m_sequenceState stays as it is, so a retry does not
// repeat the flights already marked.
void GenericPlayButton::Release() {
    m_playButtonClicked = false;
    m_landingScreen->SetHandingOver(false);
    m_landingScreen->SetPlayScreenButtonsInteractable(true);
}
