#pragma once

#include <string>
#include "core/util/rules/LevelType.h"
#include "engine/async/Task.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class CoreLevel;
class IScenePreloader;

// Announces each change of scene with Event_OnSceneLoaded, and loads a level, always into a fresh level scene.
// `biomeOverride` names a biome to use in place of the level's own, or is empty.
class Scene;

class SceneLoaderManager : public Object, public IStartable {
    DESCRIBED(SceneLoaderManager, Object)

public:
    void OnContextStart() override;

    // Starts when subscribed; completes after Event_OnLevelLoaded.
    Observable<> LoadLevelSceneFromLobby(std::string levelName, LevelType levelType, std::string biomeOverride = {});
    // For when a level is being shown.
    void LoadLevel(std::string levelName, LevelType levelType, std::string biomeOverride = {},
                   Delegate<> onComplete = {});

private:
    static void SceneManagerOnSceneLoaded(Scene& newScene);
    Routine LoadSceneAsyncRoutine(std::string levelName, LevelType levelType, std::string biomeOverride);
    Routine LoadLevelInternal(std::string levelName, LevelType levelType, std::string biomeOverride);

    Inject<IScenePreloader> m_scenePreloader;
};
