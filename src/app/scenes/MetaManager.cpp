#include "app/scenes/MetaManager.h"

#include "config/build/SceneContainer.h"
#include "core/util/routines/Routines.h"
#include "engine/async/Wait.h"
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

// The load runs on the game-wide runner, since this manager has no object of its own to outlive the scene it leaves.
void MetaManager::LoadMetaLevel() {
    Routines::Run(LoadLevel());
}

Routine MetaManager::LoadLevel() {
    Scenes::Load(m_sceneContainer->MetaScene());
    co_await NextFrame();
}
