#include "ui/popups/SceneInstaller.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SceneInstaller) {}

void SceneInstaller::BindPopups(Container& container) {
    container.Bind<UI::Popup::Factory>();
    container.QueueForInject(PopupHost::Instance()->GetSceneObject());
}
