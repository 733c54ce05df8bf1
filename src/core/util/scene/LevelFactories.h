#pragma once

#include "engine/base/Object.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class Component;
class Container;
class SceneObject;
class Transform;

// Makes objects during a level, injected from the level's context before their first hook.
class SceneObjectFactory : public Object {
    DESCRIBED(SceneObjectFactory, Object)

public:
    // Position and rotation are in the world.
    Ref<SceneObject> Create(const SceneObject* original, Vector3 position = Vector3(0), float rotation = 0,
                            Transform* parent = nullptr) const;

private:
    Inject<Container> m_container;
};

// Adds components in the same way.
class ComponentFactory : public Object {
    DESCRIBED(ComponentFactory, Object)

public:
    Ref<Component> Create(SceneObject* target, const TypeInfo& type) const;

private:
    Inject<Container> m_container;
};
