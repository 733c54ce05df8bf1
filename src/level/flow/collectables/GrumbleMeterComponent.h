#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"

#include <string>

class CoreGameParameters;
class Feature;
class GameManager;
class GrumbleMeterManager;
class ICheatManager;

// What destroying its object is worth to the anger meter, and the spark that flies there.
class GrumbleMeterComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(GrumbleMeterComponent, LevelObjectComponent)

public:
    float GrumbleMeterPointsGain() const { return m_grumbleMeterPointsGain; }

    void Setup() override;
    void OnDestroyed() override;

private:
    // The least and the most, unless the core game parameters have a range for the id.
    Vector2 m_grumbleMeterPointsRange{5, 10};
    std::string m_angerMeterConfigId;
    Inject<Feature> m_feature;
    Inject<ICheatManager> m_cheatManager;
    Inject<GrumbleMeterManager> m_grumbleMeterManager;
    Inject<GameManager> m_gameManager;
    Inject<CoreGameParameters> m_coreParams;

    float m_grumbleMeterPointsGain = 0;
};
