#pragma once

#include "level/hud/boosters/BoosterConfigBase.h"

#include "engine/base/Curve.h"
#include "engine/base/Vector.h"

class SceneObject;

// Each range is a least and a most.
class FlowerSproutBoosterConfig : public BoosterConfigBase {
    DESCRIBED(FlowerSproutBoosterConfig, BoosterConfigBase)

public:
    Ref<SceneObject> m_spawnObject;
    float m_distributionSectorAmount = 5;
    // In scale units a second.
    float m_speedUp = 5;
    float m_speedDown = 5;
    float m_stayDuration = 5;
    // The speed that a push gives, and its shares: by how far the stem has grown, and by how near a thing is.
    float m_pushForce = 30;
    Curve m_pushCurve;
    Curve m_falloffCurve;
    Vector2 m_height{3, 5};
    Vector2 m_growAngle{0, 0};
    Vector2 m_delayBetweenUp{0, 1};
    Vector2 m_delayBetweenDown{0, 1};
};
