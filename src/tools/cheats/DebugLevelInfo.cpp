/*
 * Writes the playing level's origin and the build into a text on screen. OnStart starts two
 * listeners on this object and OnDestroy stops them; OnLevelStart fills and shows the text, and
 * OnLevelEnd hides it without clearing it.
 */
#include "tools/cheats/DebugLevelInfo.h"

#include "config/build/BuildConfig.h"
#include "core/services/CoreManagerBase.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "level/session/casual/CoreLevelLoaderCasual.h"
#include "services/analytics/AnalyticsManager.h"
#include "tools/bots/LevelBotManager.h"

DESCRIBE(DebugLevelInfo) {
    FIELDS(m_text, m_levelStartListener, m_levelEndListener);
    INJECTS(m_coreManager, m_levelBotManager);
    METHODS(OnLevelStart, OnLevelEnd);
}

void DebugLevelInfo::OnStart() {
    SceneBehaviour::OnStart();
    m_levelStartListener.StartListening(this);
    m_levelEndListener.StartListening(this);
}

void DebugLevelInfo::OnDestroy() {
    SceneBehaviour::OnDestroy();
    m_levelStartListener.StopListening();
    m_levelEndListener.StopListening();
}

void DebugLevelInfo::OnLevelStart() {
    const auto& content = m_coreManager->CoreLevelLoader().CurrentLevelContent();
    // While the bot plays from its own list, the number is the bot's position, not the last level
    // loaded.
    const int levelNumber = m_levelBotManager->UseLevelListToPlay() ? m_levelBotManager->CurrentLevel()
                                                                    : m_coreManager->LastLoadedLevelNumber();
    m_text->SetEnabled(true);
    // Without level content the tag reads "NULL" and the rest is still shown. Build version 1.2
    // with revision 345 reads "Version: 1.2.345".
    m_text->SetText(Format("Tag: {0}{1}Path: {2}{3}LevelNumber: {4}   Version: {5}.{6}",
                           content ? content->LevelsMetaFile().tag : "NULL", "\n",
                           AnalyticsManager::LastLoadedLevelPath(), "\n", levelNumber, BuildConfig::BuildVersion(),
                           BuildConfig::SvnRevision()));
}

void DebugLevelInfo::OnLevelEnd() {
    m_text->SetEnabled(false);
}
