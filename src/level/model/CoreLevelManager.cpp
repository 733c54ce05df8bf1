#include "level/model/CoreLevelManager.h"

#include "engine/reflect/Describe.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/session/CoreManagerBase.h"

DESCRIBE(CoreLevelManager) {
    STATE(m_movesAmount, m_baseMovesAmount, m_currentLevelVersion);
    INJECTS(m_contentManager, m_templateManager, m_coreManager);
}

void CoreLevelManager::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

void CoreLevelManager::ResetBeforeLoadLevel() {
    m_currentLevelModification.reset();
    m_currentLevelVersion = 0;
    m_movesAmount = 0;
    m_baseMovesAmount = 0;
}

LevelDifficultyTag CoreLevelManager::GetLevelDifficultyTag(int levelNumber) const {
    return m_contentManager->GetLevelDifficultyTag(levelNumber);
}

LevelDifficulty CoreLevelManager::GetLevelDifficulty(int levelNumber) const {
    return m_contentManager->GetLevelDifficulty(levelNumber);
}

void CoreLevelManager::LoadLevel(int levelNumber, ::LevelType levelType, const std::string& biomeOverride) {
    m_coreManager->LoadLevel(levelNumber, levelType, biomeOverride);
}
