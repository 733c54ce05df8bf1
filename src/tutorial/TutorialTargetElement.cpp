#include "tutorial/TutorialTargetElement.h"

#include "tutorial/TutorialTargetController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(TutorialTargetElement) {
    FIELDS(Name, Type);
}

Ref<Transform> TutorialTargetElement::GetTargetElement() const {
    return m_controller ? m_controller->GetTargetElement(Type, Name) : nullptr;
}

void TutorialTargetElement::GetAndCacheTargetElement() {
    if (!m_cachedElement) m_cachedElement = GetTargetElement();
}

Ref<SceneObject> TutorialTargetElement::GetSceneObject() {
    GetAndCacheTargetElement();
    return m_cachedElement ? m_cachedElement->GetSceneObject() : nullptr;
}

Vector3 TutorialTargetElement::GetViewportPosition() {
    GetAndCacheTargetElement();
    return m_controller ? m_controller->GetViewportPosition(Type, m_cachedElement) : Vector3(-1, -1, 0);
}
