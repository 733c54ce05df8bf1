/*
 * Binds the scene's popups and then the menu's team-vs-team components, both into the container
 * that it is given.
 */
#include "tools/screenshots/LocalizationScreenshotsContextInstaller.h"

#include "app/contexts/MenuContextInstaller.h"
#include "engine/reflect/Describe.h"

DESCRIBE(LocalizationScreenshotsContextInstaller) {}

void LocalizationScreenshotsContextInstaller::InstallBindings(Container& container) {
    BindPopups(container);
    MenuContextInstaller::InstallTeamVsTeamComponents(container);
}
