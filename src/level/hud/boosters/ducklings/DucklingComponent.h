/*
 * Declares the level object component that reacts to a duckling's contacts; it keeps no state, so
 * each contact is handled on its own.
 */
#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"

#include "engine/physics/Collision.h"

#include <vector>

class SceneObject;

// A duckling knocks loose whatever it lands on.
class DucklingComponent : public LevelObjectComponent, public ICollidable {
    DESCRIBED(DucklingComponent, LevelObjectComponent)

public:
    void OnCollision(SceneObject* other, const std::vector<ContactPoint>& contacts) override;
};
