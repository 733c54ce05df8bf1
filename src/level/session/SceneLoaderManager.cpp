/*
 * Both public ways of loading a level run the same routine: it loads the level scene through the
 * preloader, lets one frame pass, then finds the CoreLevel there and has it load the level. Apart
 * from that, a handler on the change of active scene sends the new scene's name through
 * EventManager.
 */
#include "level/session/SceneLoaderManager.h"

#include "config/build/SceneContainer.h"
#include "content/scenes/ScenePreloader.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/SceneEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "level/model/CoreLevel.h"

DESCRIBE(SceneLoaderManager) {
    INJECTS(m_scenePreloader);
}

void SceneLoaderManager::OnContextStart() {
    Scenes::ActiveChanged().Add(this, [](Scene& scene) { SceneManagerOnSceneLoaded(scene); });
}

void SceneLoaderManager::SceneManagerOnSceneLoaded(Scene& newScene) {
    EventManager::Send(Event_OnSceneLoaded(newScene.Name()));
}

Observable<> SceneLoaderManager::LoadLevelSceneFromLobby(std::string levelName, LevelType levelType,
                                                         std::string biomeOverride) {
    return LoadSceneAsyncRoutine(std::move(levelName), levelType, std::move(biomeOverride)).AsObservable();
}

void SceneLoaderManager::LoadLevel(std::string levelName, LevelType levelType, std::string biomeOverride,
                                   Delegate<> onComplete) {
    LoadLevelSceneFromLobby(std::move(levelName), levelType, std::move(biomeOverride)).Subscribe(this, onComplete);
}

// The strings are taken by value because the coroutine outlives the call that starts it;
// references could dangle once it suspends.
Routine SceneLoaderManager::LoadSceneAsyncRoutine(std::string levelName, LevelType levelType,
                                                  std::string biomeOverride) {
    co_await m_scenePreloader->Load(SceneContainer::LevelSceneName);
    // The scene's scripts start first.
    co_await NextFrame();
    co_await LoadLevelInternal(std::move(levelName), levelType, std::move(biomeOverride));
}

// In the level scene that is shown.
Routine SceneLoaderManager::LoadLevelInternal(std::string levelName, LevelType levelType, std::string biomeOverride) {
    // Looked up only now, after the scene load, so that it is the new scene's CoreLevel; the scene
    // must contain one.
    const Ref<CoreLevel> level = Scenes::FindComponent<CoreLevel>();
    if (!level->IsInitialized()) level->Init();
    level->UnloadCurrentLevel();
    co_await level->WaitForGameDatabaseToLoad();
    co_await level->LoadLevelAsync(levelName, levelType, biomeOverride);
    // Sent last, so listeners get a level that has finished loading.
    EventManager::Send(Event_OnLevelLoaded(level, levelType));
}
