/*
 * Answers whether play may go straight on to the next level by asking a row of yes-or-no checks,
 * where a single yes stops it. CanContinueToNextLevel reads the saga level once and hands it to
 * the checks that depend on it. The new-event check and MarkEventsAsSeen both work from
 * UnseenEventKeys, so until the events are marked, the same ones keep stopping play.
 */
#include "level/results/complete/SeamlessPlayRules.h"

#include "backend/messages/IPlayerCommController.h"
#include "backend/operations/IEndGameEventManager.h"
#include "backend/operations/IEventManager.h"
#include "backend/operations/IRaceEventManager.h"
#include "backend/operations/ITeamVsTeamEventManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/prompts/LevelPrompts.h"
#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/RaceEventResponse.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "economy/chests/VideoAdChestManager.h"
#include "economy/inventory/Inventory.h"
#include "engine/reflect/Describe.h"
#include "level/hud/boosters/IPowerUpUnlocks.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/ILevelChapters.h"
#include "level/model/LevelRules.h"
#include "level/results/winstreak/IWinStreakManager.h"

DESCRIBE(SeamlessPlayRules) {
    INJECTS(m_inventory, m_powerUpManager, m_userPrefs, m_eventManagers, m_playerComm, m_chapterManager,
            m_signInPopupManger, m_preLevelExtraBirdManager, m_videoAdChestManager, m_raceEventManager,
            m_endGameEventManager, m_tvtEventManager, m_winStreakManager, m_parameters, m_coreProgress,
            m_coreLevelManager, m_coreManager);
}

bool SeamlessPlayRules::CanContinueToNextLevel() const {
    const int level = m_coreProgress->CurrentSagaLevel();
    return !(HasRewardWaiting() || HasUnlockWaiting(level) || HasMessageWaiting(level) || PlayedAllLevels(level) ||
             ChapterChanges(level) || NeedsToCheckDownloadConsent(level) || HasEventNews());
}

bool SeamlessPlayRules::HasRewardWaiting() const {
    return m_inventory->HasBundle(BundleSourceType::SunChest) || m_inventory->HasBundle(BundleSourceType::StarChest) ||
           m_videoAdChestManager->HasPendingVideoAd();
}

bool SeamlessPlayRules::HasUnlockWaiting(int level) const {
    return HasExtraBirdTutorial(level) ||
           std::ranges::count(m_parameters->Data().UnlockBirdsLevelNumber, level - 1) > 0 ||
           m_powerUpManager->HasAnyPowerUpToUnlock() || m_powerUpManager->HasUnlockablePowerUp() ||
           (m_winStreakManager->Visible() && !m_winStreakManager->UnlockPopupShown());
}

bool SeamlessPlayRules::HasExtraBirdTutorial(int level) const {
    if (!m_preLevelExtraBirdManager->IsExtraBirdEnabled() || m_preLevelExtraBirdManager->HasTutorialBeenShown()) {
        return false;
    }
    const int unlockLevel = m_preLevelExtraBirdManager->Config()->UnlockLevel;
    // Past the unlock level the tutorial is still owed, but it waits while the coming level is
    // itself a tutorial level. With an unlock level of 20 it stops play at 20 regardless, and at
    // 21 only if 21 is no tutorial level.
    return level == unlockLevel || (level > unlockLevel && !GameUtils::IsTutorialLevel(*m_coreLevelManager, level));
}

bool SeamlessPlayRules::HasMessageWaiting(int level) const {
    const int signInLevel = m_signInPopupManger->GetLevelToShow();
    // A sign-in level below 1 turns that part off. A value of 5 matches when 6 is to come, right
    // after 5 is won.
    return (signInLevel >= 1 && level == signInLevel + 1) || m_playerComm->BackToLobbyWaiting();
}

bool SeamlessPlayRules::PlayedAllLevels(int level) const {
    // Has to come before the limits below, which would otherwise end an end-game event by the
    // saga's own numbers.
    if (m_coreLevelManager->LevelType() == LevelType::EndGameEvent) {
        return false;
    }
    const int lastBeforeUpdate = m_parameters->Data().forcedUpdateAfterSagaLevel;
    // With a limit of 300, play stops once 301 is to come, and a limit below 1 means none. An SLT
    // level stops play whatever the numbers say.
    return m_coreLevelManager->LevelType() == LevelType::SLT || (lastBeforeUpdate >= 1 && lastBeforeUpdate < level) ||
           m_endGameEventManager->HasReachedMaxSagaLevel() || !m_coreManager->LevelToLoadExists(level - 1);
}

bool SeamlessPlayRules::ChapterChanges(int level) const {
    return m_chapterManager->GetChapterIndexBySagaLevel(level - 1) !=
           m_chapterManager->GetChapterIndexBySagaLevel(level);
}

bool SeamlessPlayRules::NeedsToCheckDownloadConsent(int level) const {
    const std::optional<int> firstDownloaded = m_chapterManager->ConfiguredChapterStartLevel(1);
    // If the chapter at index 1 starts at level 41 and the offset is 5, this is true at 36 and at
    // no other level. A negative offset counts as 0, and without a configured start the answer is
    // no.
    return firstDownloaded && level == *firstDownloaded - std::max(0, m_parameters->Data().DownloadPopupLevelOffset);
}

bool SeamlessPlayRules::HasEventNews() const {
    // Stays null after other types of level, so an ended end-game event stops play only after one
    // of its own levels.
    const auto ended =
        m_coreLevelManager->LevelType() == LevelType::EndGameEvent ? m_endGameEventManager->GetEndedEvent() : nullptr;
    const auto teams = m_tvtEventManager->GetCurrentEvent();
    return HasNewEvent() || HasFinishedRaceEventRally() ||
           (ended && !m_endGameEventManager->HasEventEndBeenShown(ended)) ||
           (teams && m_tvtEventManager->HasUnresolvedRound(teams));
}

bool SeamlessPlayRules::HasFinishedRaceEventRally() const {
    const auto race = m_raceEventManager->GetCurrentEvent();
    // The index counts from 0, so in a race of 10 levels this holds at index 9. A race without
    // progress doesn't count.
    return race && race->Progress && race->Progress->LevelIndex + 1 == race->TotalNumberOfLevels;
}

std::vector<std::string> SeamlessPlayRules::UnseenEventKeys() const {
    std::vector<std::string> keys;
    for (const Ref<IEventManager>& event : m_eventManagers) {
        const std::string key = EVENT_SEEN_BEFORE + event->EventName();
        if (!event->EventId().empty() && !m_userPrefs->GetBool(key) && event->ShouldParticipatingInEvent()) {
            keys.push_back(key);
        }
    }
    return keys;
}

void SeamlessPlayRules::MarkEventsAsSeen() const {
    // The keys are gathered in full before the first flag is written, so setting one can't change
    // the list being walked.
    for (const std::string& key : UnseenEventKeys()) {
        m_userPrefs->SetBool(key, true);
    }
}
