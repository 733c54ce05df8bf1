#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/light/LightInterfaces.h"

// A goal that is met by keeping it lit for long enough. In the dark it loses what it has gathered.
class LightTargetComponent : public LevelObjectComponent, public IReflectable {
    DESCRIBED(LightTargetComponent, LevelObjectComponent)

public:
    bool IsGoalCompleted() const { return m_goalCompleted; }
    float GatheredLight() const { return m_totalTimeAccumulated; }

    Vector3 Position() const override { return GetTransform()->Position(); }
    void Activate(bool on) override;
    void Tick() override;

private:
    float m_timeToCompleteGoal = 5;
    float m_resetTimerSpeed = 1;
    bool m_activated = false;
    bool m_goalCompleted = false;
    float m_totalTimeAccumulated = 0;
    InjectSibling<ILightReflectableActivate> m_lightReflectableActivate;
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
};
