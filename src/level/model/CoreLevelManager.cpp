/*
 * Passes a request to load a level straight on to the injected core manager, which does the
 * loading.
 */
#include "level/model/CoreLevelManager.h"

#include "core/services/CoreManagerBase.h"
#include "engine/reflect/Describe.h"

DESCRIBE(CoreLevelManager) {
    INJECTS(m_templateManager, m_coreManager);
}

void CoreLevelManager::LoadLevel(int levelNumber, ::LevelType levelType, const std::string& biomeOverride) {
    m_coreManager->LoadLevel(levelNumber, levelType, biomeOverride);
}
