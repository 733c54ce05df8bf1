/*
 * Declares the component that stands behind three override and damage interfaces with a single
 * config, so that exchanging one reference changes all the values together.
 */
#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/physics/PhysicsInterfaces.h"

class ObjectPropertyConfig;

// A pig's mass, hitpoints and damage factors, from an asset.
class PigPropertyComponent : public LevelObjectComponent,
                             public IMassOverride,
                             public IHitpointOverride,
                             public IDamageInstigator {
    DESCRIBED(PigPropertyComponent, LevelObjectComponent)

public:
    Ref<ObjectPropertyConfig> Config() const { return m_config; }
    // Notifies nobody, so a value already taken from the old config stays in use until its holder
    // asks again. PigConverterComponent follows it with a physics setup and a call to its
    // listeners.
    void SetConfig(Ref<ObjectPropertyConfig> config) { m_config = std::move(config); }

    float GetMass() const override;
    float GetHitpoints() const override;
    float GetDamageMultiplierWhenInstigator() const override;
    float GetDamageMultiplierToSelfWhenInstigator(bool ground) const override;

private:
    Ref<ObjectPropertyConfig> m_config;
};
