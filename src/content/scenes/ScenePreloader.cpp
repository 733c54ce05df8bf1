#include "content/scenes/ScenePreloader.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

DESCRIBE(ScenePreloader) {}

void ScenePreloader::Preload(const std::string& sceneName) {
    if (Scenes::Active().Name() != sceneName) LoadScene(sceneName, /*allowSceneActivation=*/false);
}

Observable<> ScenePreloader::Load(const std::string& sceneName) {
    return LoadScene(sceneName, /*allowSceneActivation=*/true).loaded;
}

void ScenePreloader::Dispose() {
    for (auto& [name, load] : m_sceneLoads) {
        load.operation->allowActivation = false;
    }
    m_sceneLoads.clear();
}

// A preloaded scene waits to be shown until a load asks for it.
ScenePreloader::PendingLoad& ScenePreloader::LoadScene(const std::string& sceneName, bool allowSceneActivation) {
    PendingLoad& load = m_sceneLoads[sceneName];
    if (load.operation) {
        if (allowSceneActivation) load.operation->allowActivation = true;
    } else {
        load.operation = Scenes::LoadAsync(sceneName, allowSceneActivation);
        load.operation->Completed.Add(this, [this, sceneName, loaded = load.loaded] {
            m_sceneLoads.erase(sceneName);
            loaded.CompleteWith();
        });
    }
    return load;
}
