#include "content/scenes/ScenePreloader.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

DESCRIBE(ScenePreloader) {}

void ScenePreloader::Preload(const std::string& sceneName) {
    if (Scenes::Active().Name() != sceneName) LoadScene(sceneName);
}

Observable<> ScenePreloader::Load(const std::string& sceneName) {
    PendingLoad& load = LoadScene(sceneName);
    load.operation->allowActivation = true;
    return load.loaded;
}

void ScenePreloader::Dispose() {
    for (auto& [name, load] : m_sceneLoads) {
        load.operation->allowActivation = false;
    }
    m_sceneLoads.clear();
}

ScenePreloader::PendingLoad& ScenePreloader::LoadScene(const std::string& sceneName) {
    PendingLoad& load = m_sceneLoads[sceneName];
    if (!load.operation) {
        load.operation = Scenes::LoadAsync(sceneName, /*allowActivation=*/false);
        load.operation->Completed.Add(this, [this, sceneName, loaded = load.loaded] {
            m_sceneLoads.erase(sceneName);
            loaded.CompleteWith();
        });
    }
    return load;
}
