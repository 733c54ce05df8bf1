#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/popups/SceneInstaller.h"

// The services of the test scene for the seasonal popups: the camera, the popups, and the team-vs-team screens' info
// popup.
class HalloweenPopupsTestSceneContextInstaller : public SceneInstaller {
    DESCRIBED(HalloweenPopupsTestSceneContextInstaller, SceneInstaller)

public:
    void InstallBindings(Container& container) override;
};

// A test scene in which the seasonal popups open over a plain backdrop; it does nothing itself.
class HalloweenPopupsTestScene : public Behaviour {
    DESCRIBED(HalloweenPopupsTestScene, Behaviour)
};
