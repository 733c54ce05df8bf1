#include "ui/popups/SceneInstaller.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SceneInstaller) {}

void SceneInstaller::BindPopups(Container& container) {
    container.Bind<UI::Popup::Factory>();
    container.QueueForInject(PopupHost::Instance()->GetSceneObject());
}

// A popup of the scene before that this one cannot serve (one that came up as its scene was being left, say) goes with
// that scene, closed as by the player but without its closing actions, which belong there too.
void SceneInstaller::AfterBindings(Container& container) {
    const Ref<PopupHost> host = PopupHost::Instance();
    if (!host) return;
    for (const Ref<Transform>& child : PopupHost::PopupRoot()->Children()) {
        const Ref<UI::Popup> popup = child->GetComponent<UI::Popup>();
        if (!popup || container.Serves(child->GetSceneObject())) continue;
        popup->onClose.clear();
        popup->CloseImmediate();
        const std::vector<Ref<UI::Popup>> visible = PopupHost::VisiblePopups();
        if (std::ranges::find(visible, popup) != visible.end()) {
            host->PopupClosed(popup.Get());
        }
        DestroyNow(child->GetSceneObject());
    }
}
