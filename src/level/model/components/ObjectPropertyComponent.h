/*
 * Answers the mass, hitpoint and damage interfaces by forwarding each call to a config asset.
 * Nothing is cached here, so a new config counts from the next call on.
 */
#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/model/components/ObjectPropertyConfig.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/physics/PhysicsInterfaces.h"

// Gives its object the hitpoints, the mass and the damage factors of its kind.
class ObjectPropertyComponent : public LevelObjectComponent,
                                public IMassOverride,
                                public IHitpointOverride,
                                public IDamageInstigator {
    DESCRIBED(ObjectPropertyComponent, LevelObjectComponent)
public:
    Ref<ObjectPropertyConfig> Config() const { return m_config; }
    // Swaps all the values at once; what was read from the earlier config elsewhere is not updated
    // from here.
    void SetConfig(Ref<ObjectPropertyConfig> config) { m_config = std::move(config); }

    float GetMass() const override { return m_config->Mass(); }
    float GetHitpoints() const override { return m_config->HitPoints(); }
    float GetDamageMultiplierWhenInstigator() const override { return m_config->DamageMultiplierWhenInstigator(); }
    float GetDamageMultiplierToSelfWhenInstigator(bool ground) const override;

private:
    // Must be set before the mass, hitpoints or factors are asked for, since those getters go
    // straight through it.
    Ref<ObjectPropertyConfig> m_config;
};
