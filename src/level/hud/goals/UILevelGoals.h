#pragma once

#include "level/flow/goals/GoalCounts.h"

#include "engine/async/Subject.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <vector>

class Canvas;
class ICheatManager;
class ILevelGoalManager;
class SceneObjectFactory;
class UILevelGoal;

// The HUD's row of goals: a widget for each kind that the checkpoint asks for. It also counts what has been collected
// but is still flying towards it.
class UILevelGoals : public Behaviour {
    DESCRIBED(UILevelGoals, Behaviour)

public:
    void RebuildGoals(const GoalCounts& goals);

    bool IsAnimationInProgress() const;
    void StartAnimateUILevelGoal(GoalType type, int goalValue) { m_activeVisualizations[type] += goalValue; }
    void EndAnimateUILevelGoal(GoalType type, int goalValue);
    int GetActivateVisualizationCount(GoalType type) const { return m_activeVisualizations.GetOr(type); }

    // Of the widget's icon; none when the checkpoint has no such goal.
    std::optional<Vector2> GetGoalWorldPos(GoalType type) const;
    Ref<UILevelGoal> GetUILevelGoalInstance(GoalType type) const;
    bool TryGetUILevelGoal(GoalType type, Ref<UILevelGoal>& widget) const;

private:
    void OnAwake() override;
    void SpawnWidget(GoalType type);

    Ref<Transform> m_contentParent;
    Ref<UILevelGoal> goalTemplate;
    Ref<Canvas> m_cachedCanvas;
    Ref<Transform> m_particleRoot;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ICheatManager> m_cheatManager;
    Inject<ILevelGoalManager> m_levelGoalManager;

    GoalCounts m_activeVisualizations;
    Subject<GoalType> m_landings;
    std::vector<Ref<UILevelGoal>> m_spawnedGoals;
};
