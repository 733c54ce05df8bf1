#include "level/hud/boosters/BoosterConfigBase.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BoosterConfigBase) {
    FIELDS(m_boosterId, m_boosterType, m_uiIcon, m_startTargetZoneRange, m_targetingDirectionAngle, m_delayBeforeStart);
}

Vector2 BoosterConfigBase::TargetingDirection() const {
    return Math::Rotate(VectorDown, m_targetingDirectionAngle);
}
