#pragma once

#include "engine/inject/SceneContext.h"

// The base of the scenes' installers. The popup host outlives them all, but its popups get the services of the scene
// that they are shown in.
class SceneInstaller : public Installer {
    DESCRIBED(SceneInstaller, Installer)

protected:
    static void BindPopups(Container& container);

private:
    void AfterBindings(Container& container) override;
};
