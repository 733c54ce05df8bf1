/*
 * Gives installers a shared step that binds the popup factory and queues the popup host's scene
 * object for injection.
 */
#include "app/contexts/SceneInstaller.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SceneInstaller) {}

DESCRIBE(SplashContextInstaller) {}

void SceneInstaller::BindPopups(Container& container) {
    container.Bind<UI::Popup::Factory>();
    container.QueueForInject(PopupHost::Instance()->GetSceneObject());
}
