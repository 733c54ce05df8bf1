#include "level/hud/boosters/flowers/FlowerSproutBoosterConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(FlowerSproutBoosterConfig) {
    FIELDS(m_spawnObject, m_distributionSectorAmount, m_speedUp, m_speedDown, m_stayDuration, m_pushForce, m_pushCurve,
           m_falloffCurve, m_height, m_growAngle, m_delayBetweenUp, m_delayBetweenDown);
}
