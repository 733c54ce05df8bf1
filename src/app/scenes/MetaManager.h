/*
 * Listens for its game event between Init and Reset, and answers it by loading the map scene.
 */
#pragma once

#include "core/events/assets/GameEventListener.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

class SceneContainer;

// Loads the map when its game event is raised.
class MetaManager : public DisposableDataAsset, public IInitializable {
    DESCRIBED(MetaManager, DisposableDataAsset)

public:
    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override;

    void LoadMetaLevel();

private:
    // Disabling the asset resets it too, so that the listener does not stay connected; a Reset
    // after that does nothing.
    void OnDisable() override { Reset(); }
    Routine LoadLevel();

    GameEventListener loadMetaLevelListener;
    Inject<SceneContainer> m_sceneContainer;
    bool m_isInit = false;
};
