#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

class ParticleSystem;

class Sprite;

// A template that names the debris effect of each material.
class BlockDebrisEmitersSetter : public Component {
    DESCRIBED(BlockDebrisEmitersSetter, Component)

public:
    // Empty for a material without debris.
    Ref<SceneObject> GetDebris(BlockMaterial material) const;

private:
    Ref<SceneObject> emiterWood;
    Ref<SceneObject> emiterMetal;
    Ref<SceneObject> emiterGlass;
};

// Gives the particle system beside it the chips of a material.
class BlockDebrisSpritesSetter : public Component {
    DESCRIBED(BlockDebrisSpritesSetter, Component)

public:
    void SetSprite(BlockMaterial material);

private:
    void OnEnable() override;

    std::vector<Ref<Sprite>> debrisWood;
    std::vector<Ref<Sprite>> debrisMetal;
    std::vector<Ref<Sprite>> debrisGlass;
    // The sprite sheet of the effect's own particles.
    Ref<ParticleSystem> textureSheetAnim;
};
