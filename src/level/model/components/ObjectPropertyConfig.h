/*
 * Holds one set of tuning numbers behind getters; there are no setters, so the values come in
 * through the described fields.
 */
#pragma once

#include "engine/scene/DataAsset.h"

// The tuning of one kind of level object.
class ObjectPropertyConfig : public DataAsset {
    DESCRIBED(ObjectPropertyConfig, DataAsset)

public:
    float HitPoints() const { return m_hitPoints; }
    float Mass() const { return m_mass; }
    float DamageMultiplierWhenInstigator() const { return m_damageMultiplierWhenInstigator; }
    float DamageMultiplierToSelfWhenInstigator() const { return m_damageMultiplierToSelfWhenInstigator; }
    float DamageMultiplierToSelfGround() const { return m_damageMultiplierToSelfGround; }

private:
    // Each value starts at 0, the multipliers too, so a factor left unfilled is 0 and not a
    // neutral 1.
    float m_hitPoints = 0;
    float m_mass = 0;
    float m_damageMultiplierWhenInstigator = 0;
    float m_damageMultiplierToSelfWhenInstigator = 0;
    float m_damageMultiplierToSelfGround = 0;
};
