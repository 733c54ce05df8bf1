#pragma once

#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"

#include "engine/inject/Inject.h"

class IHatchlingDataProvider;
class LevelUI;

// Flies a rescued hatchling, in the look that it had in the level, to the goal row.
class HatchlingGoalComponent : public LevelObjectComponent, public ILevelGoalCompleted {
    DESCRIBED(HatchlingGoalComponent, LevelObjectComponent)

public:
    void Setup() override;
    void OnLevelGoalCompleted() override;

private:
    Inject<LevelUI> m_ui;
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
    InjectSibling<IHatchlingDataProvider> m_hatchling;

    int selectedHatchlingBody = 0;
};
