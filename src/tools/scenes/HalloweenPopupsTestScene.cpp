/*
 * Binds the camera, the popups and the team-vs-team components for a scene whose own behaviour
 * adds no code.
 */
#include "tools/scenes/HalloweenPopupsTestScene.h"

#include "app/contexts/MenuContextInstaller.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

DESCRIBE(HalloweenPopupsTestSceneContextInstaller) {}
DESCRIBE(HalloweenPopupsTestScene) {}

void HalloweenPopupsTestSceneContextInstaller::InstallBindings(Container& container) {
    // The lookup goes by name, so an object called UICamera with a Camera must exist when it runs.
    container.Bind<Camera>().SelfOnly().FromMethod(
        [](Container&) -> Object* { return Scenes::Find("UICamera")->GetComponent<Camera>(); });
    BindPopups(container);
    MenuContextInstaller::InstallTeamVsTeamComponents(container);
}
