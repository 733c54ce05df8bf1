#pragma once

#include "app/contexts/SceneInstaller.h"

// Binds the services of the map, anew each time that it is shown.
class MenuContextInstaller : public SceneInstaller {
    DESCRIBED(MenuContextInstaller, SceneInstaller)

public:
    void InstallBindings(Container& container) override;
};
