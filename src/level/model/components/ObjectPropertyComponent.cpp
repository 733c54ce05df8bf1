/*
 * Chooses between two of the config's self-damage factors, one for the ground and one for
 * everything else.
 */
#include "level/model/components/ObjectPropertyComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ObjectPropertyComponent) {
    FIELDS(m_config);
}

float ObjectPropertyComponent::GetDamageMultiplierToSelfWhenInstigator(bool ground) const {
    return ground ? m_config->DamageMultiplierToSelfGround() : m_config->DamageMultiplierToSelfWhenInstigator();
}
