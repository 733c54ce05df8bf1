/*
 * Finds and clears the popups that are direct children of one root, and hands out the injected
 * popup host. The methods that would make copies or add a tooltip give null, so callers must
 * expect that.
 */
#include "tools/scenes/PopupTestScene.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PopupTestScene) {
    FIELDS(m_popupRoot);
    OPTIONAL_FIELDS(m_openDebugUiAtStart);
    INJECTS(m_popupHost);
    METHODS(ClearAllPopups);
}

Ref<IPopupHost> PopupTestScene::Host() const {
    return m_popupHost.Get();
}

Ref<Transform> PopupTestScene::GetChildTransform(const std::string& name) const {
    for (const Ref<Transform>& child : m_popupRoot->Children()) {
        // Only direct children are compared; of two with the same name the first is given.
        if (child->GetSceneObject()->Name() == name) return child;
    }
    return nullptr;
}

void PopupTestScene::ClearAllPopups() {
    // The child must leave the list at once, hence DestroyNow: with a destruction put off to
    // later, the list would never empty and the loop would not end.
    while (!m_popupRoot->Children().empty())
        DestroyNow(m_popupRoot->Children().front()->GetSceneObject());
}

Ref<UI::Popup> PopupTestScene::InstantiatePopupAsTemplate(const Ref<UI::Popup>&) {
    return nullptr;
}

Ref<SceneObject> PopupTestScene::InstantiateTooltipAsTemplate(const Ref<SceneObject>&) {
    return nullptr;
}

Ref<SceneObject> PopupTestScene::AddTooltipToScreenShot(const std::string&, const Ref<Transform>&) {
    return nullptr;
}
