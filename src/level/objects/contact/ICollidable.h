#pragma once

#include "engine/physics/Collision.h"

#include <vector>

class SceneObject;

// How a level component hears of its object's contacts. The points are only good for the call.
class ICollidable {
public:
    virtual ~ICollidable() = default;
    virtual void OnCollision(SceneObject* /*collisionObject*/, const std::vector<ContactPoint>& /*contacts*/) {}
    virtual void OnTriggerCollision(SceneObject* /*collisionObject*/) {}
};
