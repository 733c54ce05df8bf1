#pragma once

#include "app/contexts/SceneInstaller.h"
#include "engine/inject/Inject.h"

class CoreGameParameters;

// Binds the services of one level. Every level start loads the scene anew, so none of them ever sees two levels.
class LevelContextInstaller : public SceneInstaller {
    DESCRIBED(LevelContextInstaller, SceneInstaller)

public:
    void InstallBindings(Container& container) override;

private:
    Inject<CoreGameParameters> m_coreGameParameters;
};
