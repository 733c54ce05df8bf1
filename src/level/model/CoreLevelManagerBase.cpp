/*
 * Reports itself ready as soon as it is asked, clears the numbers of the last level before the
 * next one, and answers questions of difficulty from the content manager.
 */
#include "level/model/CoreLevelManagerBase.h"

#include "engine/reflect/Describe.h"
#include "level/model/content/ILevelContentManager.h"

DESCRIBE(CoreLevelManagerBase) {
    STATE(m_movesAmount, m_baseMovesAmount, m_currentLevelVersion);
    INJECTS(m_contentManager);
}

void CoreLevelManagerBase::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    // Set before the callback, so that a listener that asks IsInit at once gets true.
    m_isInit = true;
    if (onInitDone) onInitDone(GetTypeInfo());
}

void CoreLevelManagerBase::ResetBeforeLoadLevel() {
    // Emptied rather than overwritten, so that a level without a modification does not show the
    // one of the level before.
    m_currentLevelModification.reset();
    m_currentLevelVersion = 0;
    m_movesAmount = 0;
    m_baseMovesAmount = 0;
}

LevelDifficultyTag CoreLevelManagerBase::GetLevelDifficultyTag(int levelNumber) const {
    return m_contentManager->GetLevelDifficultyTag(levelNumber);
}

LevelDifficulty CoreLevelManagerBase::GetLevelDifficulty(int levelNumber) const {
    return m_contentManager->GetLevelDifficulty(levelNumber);
}
