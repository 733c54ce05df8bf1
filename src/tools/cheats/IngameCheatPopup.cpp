/*
 * Turns four buttons into calls on the current level's cheat manager. Each click goes through
 * WithCheats, which looks up the level and its cheats at that moment, so a click does nothing when
 * either is absent. Init also subscribes to scene loads, and Close ends that subscription.
 */
#include "tools/cheats/IngameCheatPopup.h"

#include "config/build/SceneContainer.h"
#include "config/cheats/CoreCheatManagerRelease.h"
#include "core/events/EventManager.h"
#include "core/events/records/SceneEvents.h"
#include "level/model/CoreLevel.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(IngameCheatPopup) {
    FIELDS(m_restartButton, m_winButton, m_loseButton, m_nextCheckpointButton);
    STATE(m_coreLevel);
}

void IngameCheatPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_restartButton->OnClick().Add(
        this, [this] { WithCheats([](ICoreCheatManager& cheats, ::CoreLevel& level) { cheats.ReloadLevel(level); }); });
    m_winButton->OnClick().Add(
        this, [this] { WithCheats([](ICoreCheatManager& cheats, ::CoreLevel&) { cheats.LevelWin(); }); });
    m_loseButton->OnClick().Add(
        this, [this] { WithCheats([](ICoreCheatManager& cheats, ::CoreLevel&) { cheats.LevelFail(); }); });
    m_nextCheckpointButton->OnClick().Add(
        this, [this] { WithCheats([](ICoreCheatManager& cheats, ::CoreLevel&) { cheats.NextCheckpointClicked(); }); });
    // Lasts until Close clears m_disposables, so a closed popup no longer answers scene loads.
    EventManager::AsObservable<Event_OnSceneLoaded>().Subscribe(
        m_disposables, [this](const Event_OnSceneLoaded& loaded) {
            if (loaded.sceneName == SceneContainer::MapSceneName) Close();
        });
}

void IngameCheatPopup::Close() {
    Super::Close();
    m_disposables.Clear();
}

Ref<CoreLevel> IngameCheatPopup::CoreLevel() {
    if (!m_coreLevel) m_coreLevel = Scenes::FindComponent<::CoreLevel>();
    return m_coreLevel;
}

Ref<ICoreCheatManager> IngameCheatPopup::CoreCheatManager() {
    const Ref<::CoreLevel> level = CoreLevel();
    return level ? level->CoreCheatManager() : nullptr;
}

// The cheat is a plain function pointer, so the lambdas passed in can capture nothing and get the
// cheats and the level as arguments.
void IngameCheatPopup::WithCheats(void (*cheat)(ICoreCheatManager&, ::CoreLevel&)) {
    const Ref<::CoreLevel> level = CoreLevel();
    const Ref<ICoreCheatManager> cheats = CoreCheatManager();
    if (level && cheats) cheat(*cheats, *level);
}
