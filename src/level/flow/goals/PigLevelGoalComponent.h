#pragma once

#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"

#include "engine/inject/Inject.h"

#include <string>

class GameDatabase;
class LevelUI;
class SceneObject;

// Flies a pig's icon to the goal row when the pig is collected.
class PigLevelGoalComponent : public LevelObjectComponent, public ILevelGoalCompleted {
    DESCRIBED(PigLevelGoalComponent, LevelObjectComponent)

public:
    void Initialize() override;
    void OnLevelGoalCompleted() override;

private:
    Ref<SceneObject> GetGoalTemplate() const;

    bool isRound = false;
    // Which pig the template stands for; it names it for those who author levels, and play does not read it.
    std::string m_pigType;
    Inject<GameDatabase> m_gameDatabase;
    Inject<LevelUI> m_ui;
    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
};
