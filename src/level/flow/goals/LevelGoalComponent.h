#pragma once

#include "level/flow/goals/LevelGoalManager.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

class GameManager;
class LevelUI;

// For the siblings of a goal component: told when it is collected, while it still has its amount.
class ILevelGoalCompleted {
public:
    virtual ~ILevelGoalCompleted() = default;
    virtual void OnLevelGoalCompleted() = 0;
};

// Makes its object count towards a goal of its checkpoint. A sibling decides when it is collected.
class LevelGoalComponent : public LevelObjectComponent, public DataProvider<LevelGoalComponentData> {
    DESCRIBED(LevelGoalComponent, LevelObjectComponent)

public:
    ::GoalType GoalType() const { return m_goalType; }
    int ActivateWeight() const { return m_randomActivateWeight; }
    int GoalAmount() const { return m_goalCount->Value(); }
    void SetGoalAmount(int amount) { m_goalCount->SetValue(amount); }

    // Its type is in progress for as long as any uncollected object of the type is.
    void SetInProgress(bool inProgress);
    // Collects it; with `animate`, the goal's own icon flies to the HUD.
    void UpdateGoal(bool animate);

    void StartLevelObject() override;
    void Dispose() override;

private:
    void ApplyData(const LevelGoalComponentData& record) override;
    void FillData(LevelGoalComponentData& record) override;

    ::GoalType m_goalType = ::GoalType::DestroyToCollect;
    int m_randomActivateWeight = 1;
    // Seconds that its icon lingers before it flies.
    float m_animStayOnScreenDuration = 0;

    Inject<GameManager> m_gameManager;
    Inject<LevelUI> m_ui;
    Inject<ILevelGoalManager> m_levelGoalManager;
    InjectSiblings<ILevelGoalCompleted> m_levelGoalCompleted;

    GoalAmountStream m_goalCount = std::make_shared<ReactiveValue<int>>(1);
    bool m_inProgress = false;
};
