#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Container.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/scene/SceneObject.h"

// Makes injected copies of templates. What it makes gets the services of the context that the factory is bound in.
class GenericTemplateFactory : public Object {
    DESCRIBED(GenericTemplateFactory, Object)

public:
    Ref<SceneObject> Create(const SceneObject* original, Vector3 position, float rotation,
                            Transform* parent = nullptr) const;

    // Gives the copy's T.
    template <class T>
    Ref<T> Create(const SceneObject* original, Transform* parent) const {
        return m_container->Instantiate(original, parent)->template GetComponent<T>();
    }

private:
    Inject<Container> m_container;
};

// Adds injected components to objects.
class GenericComponentFactory : public Object {
    DESCRIBED(GenericComponentFactory, Object)

public:
    Ref<Component> Create(SceneObject* target, const TypeInfo& componentType) const;

private:
    Inject<Container> m_container;
};

// For objects that outlive scenes, and so may only need global services.
class GlobalSceneObjectFactory : public GenericTemplateFactory {
    DESCRIBED(GlobalSceneObjectFactory, GenericTemplateFactory)
};
