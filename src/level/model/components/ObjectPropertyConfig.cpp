/*
 * Describes the five tuning values by their member names, none of them as optional.
 */
#include "level/model/components/ObjectPropertyConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ObjectPropertyConfig) {
    FIELDS(m_hitPoints, m_mass, m_damageMultiplierWhenInstigator, m_damageMultiplierToSelfWhenInstigator,
           m_damageMultiplierToSelfGround);
}
