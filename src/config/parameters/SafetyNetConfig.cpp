/*
 * Registers the switch, the cap and the per-difficulty lists for reflection.
 */
#include "config/parameters/SafetyNetConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SafetyNetConfig) {
    FIELDS(m_enabled, m_safetyNetCap, m_veryEasy, m_easy, m_average, m_tough, m_hard, m_extreme);
}
