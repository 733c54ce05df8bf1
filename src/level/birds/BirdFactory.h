#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class Bird;
class Container;
class SceneObject;
class Transform;

// Makes birds from their templates, injected from the level's context.
class BirdFactory : public Object {
    DESCRIBED(BirdFactory, Object)

public:
    Ref<Bird> Create(const SceneObject* original, Transform* parent) const;

private:
    Inject<Container> m_container;
};
