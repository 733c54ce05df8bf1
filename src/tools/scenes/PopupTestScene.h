#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <string>

class IPopupHost;
class PopupHost;
class RectTransform;
class Transform;

namespace UI {
class Popup;
}

// A test scene for popups: those under its root stand as they would open, each on its own, until they are cleared.
class PopupTestScene : public Behaviour {
    DESCRIBED(PopupTestScene, Behaviour)

public:
    Ref<IPopupHost> Host() const;
    // The first child of the root with that name, or none.
    Ref<Transform> GetChildTransform(const std::string& name) const;
    void ClearAllPopups();
    // The scene has no copies of its own to make; each gives none.
    Ref<UI::Popup> InstantiatePopupAsTemplate(const Ref<UI::Popup>& popup);
    Ref<SceneObject> InstantiateTooltipAsTemplate(const Ref<SceneObject>& tooltip);
    Ref<SceneObject> AddTooltipToScreenShot(const std::string& tooltipType, const Ref<Transform>& parent);

private:
    Inject<PopupHost> m_popupHost;
    Ref<RectTransform> m_popupRoot;
    bool m_openDebugUiAtStart = true;
};
