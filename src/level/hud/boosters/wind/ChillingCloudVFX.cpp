/*
 * Registers the cloud's tail as its one described field.
 */
#include "level/hud/boosters/wind/ChillingCloudVFX.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(ChillingCloudVFX) {
    FIELDS(m_tail);
}
