/*
 * Makes objects and components by passing each Create call on to the injected container, so a
 * factory works only once m_container has been filled in. GlobalSceneObjectFactory describes
 * nothing of its own and inherits Create unchanged.
 */
#include "app/contexts/Factories.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GenericTemplateFactory) {
    INJECTS(m_container);
}

DESCRIBE(GenericComponentFactory) {
    INJECTS(m_container);
}

DESCRIBE(GlobalSceneObjectFactory) {}

Ref<SceneObject> GenericTemplateFactory::Create(const SceneObject* original, Vector3 position, float rotation,
                                                Transform* parent) const {
    return m_container->Instantiate(original, position, rotation, parent);
}

Ref<Component> GenericComponentFactory::Create(SceneObject* target, const TypeInfo& componentType) const {
    return m_container->AddComponent(target, componentType);
}
