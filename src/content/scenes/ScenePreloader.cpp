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
    if (const auto pending = m_sceneLoads.find(sceneName); pending != m_sceneLoads.end()) {
        if (allowSceneActivation) pending->second.operation->allowActivation = true;
        return pending->second;
    }
    PendingLoad& load = PushToDictionary(sceneName, Scenes::LoadAsync(sceneName, allowSceneActivation));
    load.operation->Completed.Add(this, [this, sceneName, loaded = load.loaded] {
        m_sceneLoads.erase(sceneName);
        loaded.CompleteWith();
    });
    return load;
}

// Sets the load's operation, and keeps the stream that its waiters have, or makes the entry.
ScenePreloader::PendingLoad& ScenePreloader::PushToDictionary(const std::string& sceneName,
                                                              std::shared_ptr<SceneLoad> operation) {
    PendingLoad& load = m_sceneLoads[sceneName];
    load.operation = std::move(operation);
    return load;
}
