#include "level/model/CoreLevel.h"

#include "core/events/EventManager.h"
#include "engine/reflect/Describe.h"

DESCRIBE(CoreLevel) {
    FIELDS(levelRoot, m_levelStartEvent);
    OPTIONAL_FIELDS(cart);
    STATE(m_currentLevelName, m_moveCount, m_levelDifficulty, m_levelDifficultyTag, decorationSpawned);
    INJECTS(m_coreLevelManager, m_loader, m_levelRandomize, m_levelExtraMovesManager, m_coreCheatManager,
            m_biomeSpawner, m_levelSummaryManager, m_biomeManager, m_gameDatabase, m_templateManager, m_fxManager);
}

void CoreLevel::OnAwake() {
    EventManager::Connect(SimpleEvent::LevelDecorationGenerated, this, [this] { decorationSpawned = true; });
}

void CoreLevel::OnDestroy() {
    initialized = false;
}
