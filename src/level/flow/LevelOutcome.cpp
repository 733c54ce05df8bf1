/*
 * Takes a level's result from the opening banner to the way out of the result popup. AnnounceLevel
 * opens the start popup and notes the win streak, and RecordWin later builds on that note, so the
 * announcement has to come first. ShowResultPopup then waits for the player's choice and hands
 * over to BackToMap or PlayNextLevel. Both clear away open offers first and leave closing the
 * popup to the callback of the cloud transition.
 */
#include "level/flow/LevelOutcome.h"

#include "backend/operations/IEndGameEventManager.h"
#include "backend/operations/ISLTEventManager.h"
#include "backend/operations/ITeamVsTeamEventManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/records/GlobalState.h"
#include "core/services/CoreManagerBase.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"
#include "economy/chests/SunChestManager.h"
#include "level/flow/tokens/IEventConfigurationManager.h"
#include "level/hud/boosters/menu/BoosterPurchasePopup.h"
#include "level/hud/start/LevelStartPopup.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelManager.h"
#include "level/results/complete/LevelCompletePopup.h"
#include "level/results/complete/LevelCompletePopupSeamless.h"
#include "level/results/continues/OutOfLivesPopup.h"
#include "level/results/continues/OutOfMovesPopup.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "level/session/ILevelShop.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/inlevel/PopupManager.h"
#include "ui/popups/PopupHost.h"

#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/records/SceneEvents.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/async/Observable.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"

#include <memory>
#include <string>

// The methods use these without a null check, so injection must be done before the first call.
DESCRIBE(LevelOutcome) {
    INJECTS(m_coreLevel, m_coreLevelManager, m_coreProgress, m_coreManager, m_metaGameParameters, m_sunChestManager,
            m_winStreakManager, m_mailbox, m_endGameEventManager, m_sltManager, m_tvtEventManager, m_eventConfigManager,
            m_shop);
}

void LevelOutcome::CloseOffers() {
    m_shop->CloseOutOfCoins();
    PopupHost::CloseIfVisible<OutOfMovesPopup>(false);
    PopupHost::CloseIfVisible<OutOfLivesPopup>(false);
    PopupHost::CloseIfVisible<BoosterPurchasePopup>(true);
}

// An SLT level keeps the saga title but takes its own number. It and an end game level stay at the
// Normal tag, since the difficulty lookup goes by saga level.
void LevelOutcome::AnnounceLevel() {
    using Banner = LevelStartPopup::BannerType;
    std::string title = "DUVO_POPUPS/levelStartTitle";
    int level = m_coreProgress->CurrentSagaLevel();
    LevelDifficultyTag tag = LevelDifficultyTag::Normal;
    Banner banner = Banner::Saga;
    if (m_coreLevel->LevelType() == LevelType::EndGameEvent) {
        title = "ENDGAME/endGameTitle";
        level = 0;
        banner = Banner::Brisa;
    } else if (m_coreLevel->LevelType() == LevelType::SLT) {
        level = m_sltManager->SltLevelNumber();
        banner = Banner::SLT;
    } else {
        tag = m_coreLevelManager->GetLevelDifficultyTag(level);
    }
    // Replaces the banner alone: title, number and tag stay as chosen above.
    if (m_tvtEventManager->AnyEventEnabled() && m_tvtEventManager->ShouldParticipatingInEvent()) {
        banner = Banner::TeamVsTeam;
    }

    PopupManager::GetPopup<LevelStartPopup>()->SetData(title, tag, level, banner);
    PopupManager::Open<LevelStartPopup>();
    // Noted now so that a win is counted from the streak the level began with, even if the
    // manager's level changes during play.
    m_winStreakLevel = m_winStreakManager->Level();
}

void LevelOutcome::RecordLoss() {
    m_sunChestManager->Reset();
}

void LevelOutcome::RecordWin(int movesLeft) {
    m_mailbox->AddMessage(std::make_shared<SunChestUpdateMessage>());
    // The win itself counts, up to the maximum. With a maximum of 3, a noted 1 gives 2, and a
    // noted 3 stays 3.
    const int streak = Math::Clamp(m_winStreakLevel + 1, 0, m_winStreakManager->MaxLevel());
    m_sunChestManager->CalculateXpGain(movesLeft, static_cast<int>(m_coreLevel->LevelDifficultyTag()), streak);
    if (m_endGameEventManager->IsParticipatingInEvent()) m_endGameEventManager->UpdateProgress();
}

void LevelOutcome::ShowResultPopup(Ref<GameEvent> exitEvent) {
    Lumo::TimeManager::SetTimeScale(1);
    const Ref<LevelCompletePopup> popup = IsSeamless()
                                              ? Ref<LevelCompletePopup>(PopupHost::Show<LevelCompletePopupSeamless>())
                                              : PopupHost::Show<LevelCompletePopup>();
    if (m_coreLevel->LevelType() == LevelType::SLT) {
        popup->SetLevelNumber(m_sltManager->SltLevelNumber(), LevelDifficultyTag::Normal);
    } else {
        // The saga has moved on by now.
        const int level = m_coreProgress->CurrentSagaLevel() - 1;
        // With the saga now at 42, the popup shows 41 and the tag of 41.
        popup->SetLevelNumber(level, m_coreLevelManager->GetLevelDifficultyTag(level));
    }

    const Observable<> backToMap = popup->BackToMeta();
    const Observable<> playOn = popup->ContinueCore();
    // Each stream ends at the other's first signal and First drops repeats, so a second tap on
    // either button cannot start another exit.
    backToMap.TakeUntil(playOn).First().Subscribe(this, [=, this] { BackToMap(popup, exitEvent); });
    playOn.TakeUntil(backToMap).First().Subscribe(this, [=, this] { PlayNextLevel(popup); });
}

// The comparison is strict: an unlock level of 20 needs the saga at 21. Without the parameter
// block the answer is no.
bool LevelOutcome::IsSeamless() const {
    const auto& seamless = m_metaGameParameters->Data().seamlessPlay;
    return seamless && seamless->enabled && seamless->unlockLevel < m_coreProgress->CurrentSagaLevel();
}

void LevelOutcome::BackToMap(Ref<LevelCompletePopup> popup, Ref<GameEvent> exitEvent) {
    CloseOffers();
    EventManager::Send(Event_OnTransitionStarted(GlobalState::Core, GlobalState::Meta));
    // Popup and event are captured by value, as the callback may outlive this call, and are tested
    // only when it runs. Without an exit event the popup just closes.
    m_eventConfigManager->ShowCloudTransition()->Open({this, [=, this] {
                                                           if (popup) popup->Close();
                                                           if (exitEvent) exitEvent->Raise(this);
                                                       }});
}

// Stays within core, so no transition event is sent. The next level loads even if the popup is
// already gone.
void LevelOutcome::PlayNextLevel(Ref<LevelCompletePopup> popup) {
    CloseOffers();
    m_eventConfigManager->ShowCloudTransition()->Open({this, [=, this] {
                                                           if (popup) popup->Close();
                                                           m_coreManager->LoadNextLevel();
                                                       }});
}
