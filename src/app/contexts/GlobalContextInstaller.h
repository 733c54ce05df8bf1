#pragma once

#include "engine/inject/SceneContext.h"

// Binds every service that lasts for the run. The order matters: it is the order in which the GameLoader initialises
// them, and in which their start hooks run.
class GlobalContextInstaller : public Installer {
    DESCRIBED(GlobalContextInstaller, Installer)

public:
    void InstallBindings(Container& container) override;
};
