/*
 * Hands each request to the injected Container, which supplies the dependencies of what it makes.
 * The factories must be injected themselves before Create is called, as they have no other source
 * for it.
 */
#include "core/util/scene/LevelFactories.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SceneObjectFactory) {
    INJECTS(m_container);
}

Ref<SceneObject> SceneObjectFactory::Create(const SceneObject* original, Vector3 position, float rotation,
                                            Transform* parent) const {
    return m_container->Instantiate(original, position, rotation, parent);
}

DESCRIBE(ComponentFactory) {
    INJECTS(m_container);
}

Ref<Component> ComponentFactory::Create(SceneObject* target, const TypeInfo& type) const {
    return m_container->AddComponent(target, type);
}
