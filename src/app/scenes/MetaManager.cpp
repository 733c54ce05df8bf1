#include "app/scenes/MetaManager.h"

#include "config/build/SceneContainer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"

DESCRIBE(MetaManager) {
    FIELDS(loadMetaLevelListener);
    INJECTS(m_sceneContainer);
    METHODS(LoadMetaLevel);
}

void MetaManager::Init(InitCallback onInitDone) {
    if (std::exchange(m_isInit, true)) return;
    loadMetaLevelListener.StartListening(this);
    onInitDone(GetTypeInfo());
}

void MetaManager::Reset() {
    if (std::exchange(m_isInit, false)) loadMetaLevelListener.StopListening();
}

void MetaManager::LoadMetaLevel() {
    Scenes::Load(m_sceneContainer->MetaScene());
}
