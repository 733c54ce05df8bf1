/*
 * Answers mass, hitpoint and damage queries from the current config. It is read at each call, so a
 * new one counts from the next query, and one must be set before the first.
 */
#include "level/objects/pigs/PigPropertyComponent.h"

#include "engine/reflect/Describe.h"
#include "level/model/components/ObjectPropertyConfig.h"

DESCRIBE(PigPropertyComponent) {
    FIELDS(m_config);
}

float PigPropertyComponent::GetMass() const {
    return m_config->Mass();
}

float PigPropertyComponent::GetHitpoints() const {
    return m_config->HitPoints();
}

float PigPropertyComponent::GetDamageMultiplierWhenInstigator() const {
    return m_config->DamageMultiplierWhenInstigator();
}

float PigPropertyComponent::GetDamageMultiplierToSelfWhenInstigator(bool ground) const {
    return ground ? m_config->DamageMultiplierToSelfGround() : m_config->DamageMultiplierToSelfWhenInstigator();
}
