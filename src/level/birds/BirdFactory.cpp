/*
 * Copies a bird template through the injection container, under the given parent, and returns the
 * copy's Bird component.
 */
#include "level/birds/BirdFactory.h"

#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "level/birds/Bird.h"

DESCRIBE(BirdFactory) {
    INJECTS(m_container);
}

Ref<Bird> BirdFactory::Create(const SceneObject* original, Transform* parent) const {
    return m_container->Instantiate(original, parent)->GetComponent<Bird>();
}
