/*
 * Turns a tap on the rating buttons into one analytics event and a piece of feedback.
 * SendLevelRating first works out the name of the level just won, gives up with a logged error
 * when there is none, and otherwise sends the event and swaps the buttons for the feedback.
 */
#include "level/results/complete/LevelRatingPanel.h"

#include "backend/profile/CoreProgressBase.h"
#include "content/levels/LevelMetaDataConfig.h"
#include "core/services/CoreManagerBase.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/content/ILevelContentManager.h"
#include "services/analytics/AnalyticsManager.h"

DESCRIBE(LevelRatingPanel) {
    FIELDS(m_ratingLevelButtons, m_ratingTxt, m_positiveFeedack, m_negativeFeedback);
    INJECTS(m_coreLevel, m_coreProgress, m_coreLevelManager, m_contentManager, m_levelMetaData, m_coreManager);
    METHODS(SendLevelRating);
}

void LevelRatingPanel::SetOffered(bool offered) {
    m_ratingLevelButtons->SetActive(offered);
}

// Only a saga win has moved the saga on.
std::string LevelRatingPanel::WonLevelName() const {
    const bool isSaga = m_coreLevelManager->LevelType() == LevelType::Saga;
    // The won level lies one behind the current one, and the index counts from 0 where levels
    // count from 1. With 8 as the current level, the won one is 7, at index 6.
    const std::string file = isSaga ? m_contentManager->GetNameByIndex(m_coreProgress->CurrentSagaLevel() - 2)
                                    : m_coreLevel->CurrentLevelName();
    return Strings::Replace(file, ".json", "");
}

void LevelRatingPanel::SendLevelRating(int rate) {
    const std::string levelName = WonLevelName();
    // Leaving here keeps the buttons up, since the feedback that replaces them comes last.
    if (levelName.empty()) {
        Debug::LogError("[LevelCompletePopup] Could not send report - the level has no name");
        return;
    }
    AnalyticsManager::SendAnalyticEvent("level_rating",
                                        {{"level_name", levelName},
                                         {"level_tag", m_contentManager->LevelPackTag()},
                                         {"level_metadata_tag", m_levelMetaData->Data().tag},
                                         {"level_version", ToText(m_coreLevelManager->CurrentLevelVersion())},
                                         {"rate", ToText(rate)},
                                         {"rating_level_attempts", ToText(m_coreManager->UnresetLevelAttempt())}});
    SetLevelRatingText(rate);
}

void LevelRatingPanel::SetLevelRatingText(int rate) {
    m_ratingTxt->SetActive(true);
    (rate < 0 ? m_negativeFeedback : m_positiveFeedack)->SetActive(true);
    SetOffered(false);
}
