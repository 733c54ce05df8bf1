#pragma once

#include "level/model/LevelObjectComponent.h"

#include "core/util/rules/BlockKinds.h"

struct RandomGoalData {
    int SelectedAmount = 0;
    ::GoalType GoalType = ::GoalType::DestroyToCollect;
};

// For the sibling of a RandomLevelGoalComponent that makes its choice.
class ILevelGoalRandomizable {
public:
    virtual ~ILevelGoalRandomizable() = default;
    virtual RandomGoalData OnGoalRandomize(int checkpoint) = 0;
};

// Tells which kind of goal an object will count towards, for when a level is written.
class ILevelGoalRandomizableEditor {
public:
    virtual ~ILevelGoalRandomizableEditor() = default;
    virtual ::GoalType GoalType() const = 0;
};

// A goal whose kind and amount are chosen anew each time the object is added to a checkpoint.
class RandomLevelGoalComponent : public LevelObjectComponent {
    DESCRIBED(RandomLevelGoalComponent, LevelObjectComponent)

public:
    ::GoalType GoalType() const { return m_randomGoalData.GoalType; }
    int SelectedAmount() const { return m_randomGoalData.SelectedAmount; }

    void Randomize(int checkpoint);
    void UpdateGoalData(RandomGoalData data) { m_randomGoalData = data; }

private:
    InjectSibling<ILevelGoalRandomizable> m_goalRandomizable;
    RandomGoalData m_randomGoalData;
};
