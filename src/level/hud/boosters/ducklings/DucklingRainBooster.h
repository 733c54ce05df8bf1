#pragma once

#include "level/hud/boosters/BoosterConfigBase.h"
#include "level/hud/boosters/BoosterImplementationBase.h"

#include "engine/async/Task.h"
#include "engine/base/Vector.h"

class SceneObject;

class DucklingRainBoosterConfig : public BoosterConfigBase {
    DESCRIBED(DucklingRainBoosterConfig, BoosterConfigBase)

public:
    Ref<SceneObject> m_spawnObject;
    float m_amountToSpawn = 5;
    float m_distributionSectorAmount = 5;
    // The speed at which a duckling sets out, and how far that is turned from straight down.
    float m_startImpact = 5;
    float m_startImpactAngleInDegrees = 5;
    // The least and the most seconds.
    Vector2 m_delayBetweenSpawn{0, 1};
    // Above the top of the view.
    float m_spawnYOffset = 5;
};

// Drops ducklings on its zone, one after another. No place gets a second before each has had one.
class DucklingRainBooster : public BoosterImplementationBase {
    DESCRIBED(DucklingRainBooster, BoosterImplementationBase)

    Routine Run(Ref<const IBoosterConfig> config, Vector2 targetZoneRange) override;
    // The rain itself, once its delay is over.
    Routine ActivateInternal(Ref<const DucklingRainBoosterConfig> rain, Vector2 targetZoneRange);
    void SpawnDuckling(const DucklingRainBoosterConfig& config, Vector2 position) const;
};
