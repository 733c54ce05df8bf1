/*
 * Describes the m_data field of RewardConfig to the reflection system.
 */
#include "economy/config/RewardConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RewardConfig) {
    FIELDS(m_data);
}
