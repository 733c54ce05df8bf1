#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/materials/BlockTemplateConfig.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsInterfaces.h"

// Gives a block the mass and hitpoints that its shape has in its material.
class BlockMaterialComponent : public LevelObjectComponent, public IMassOverride, public IHitpointOverride {
    DESCRIBED(BlockMaterialComponent, LevelObjectComponent)

public:
    float GetMass() const override { return Entry().mass; }
    float GetHitpoints() const override { return Entry().hitPoints; }

private:
    // A material that the table lacks counts as metal, or else as the first entry.
    const BlockTemplateConfig::Data& Entry() const;

    Ref<BlockTemplateConfig> config;
    InjectSibling<MaterialComponent> m_materialComponent;
};
