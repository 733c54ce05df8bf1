#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "level/model/data/MaterialMultiplier.h"

class LevelObject;
class MaterialComponent;

// At the root of a structure that a RandomTower may pick. The root stands at the middle of the structure's foot.
class RandomTemplate : public Behaviour {
    DESCRIBED(RandomTemplate, Behaviour)

public:
    Vector2 Size() const { return {width, height}; }
    std::vector<Ref<LevelObject>> LevelObjects() const;

    // Both give all of its blocks one material.
    void SetCopyMaterialFrom(const MaterialComponent& source);
    void SetRandomProbabilities(const MaterialMultiplier& odds);

private:
    void SetMaterial(BlockMaterial material);

    float width = 0;
    float height = 0;
};
