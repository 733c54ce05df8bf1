#include "app/contexts/SceneInstaller.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SceneInstaller) {}

DESCRIBE(SplashContextInstaller) {}

void SceneInstaller::BindPopups(Container&) {} // TODO(popup-host)
