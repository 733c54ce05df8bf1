/*
 * Lists for reflection the tuning fields that all booster configs share.
 */
#include "level/hud/boosters/BoosterConfigBase.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BoosterConfigBase) {
    FIELDS(m_boosterId, m_boosterType, m_uiIcon, m_startTargetZoneRange, m_targetingDirectionAngle, m_manualTargeting,
           m_delayBeforeStart);
}
