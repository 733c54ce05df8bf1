#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class FXManager;
class GameManager;
class Image;
class Label;
class LevelGoalInfoConfig;
class LevelGoalsIconConfig;
class ParticleSystem;
class UILevelGoals;

// One goal on the HUD: its icon, and the number still to collect or a check mark. An icon that is flying to it still
// counts as not collected.
class UILevelGoal : public Behaviour {
    DESCRIBED(UILevelGoal, Behaviour)

public:
    void Setup(::GoalType goalType, Ref<UILevelGoals> row, const Observable<int>& counts, const Observable<>& landings,
               Ref<Transform> particleRoot);

    ::GoalType GoalType() const { return m_goalType; }
    Ref<Image> Icon() const { return icon; }

    void ShowDivider(bool shown);
    void UpdateGoals(int count);
    void OnClick();
    void SpawnDuplicationEffect();

private:
    void UpdateIcon();
    bool HatchlingsAlone() const;

    Ref<Image> icon;
    // A hatchling beside the icon, while hatchlings count towards the goal with the pigs.
    Ref<Image> m_hatchlingMark;
    Ref<Label> label;
    Ref<Image> checkmark;
    // Stands between it and the widget before it.
    Ref<SceneObject> m_divider;
    Ref<SceneObject> completeParticles;
    Ref<ParticleSystem> m_duplicationEffect;

    Inject<LevelGoalsIconConfig> m_config;
    Inject<GameManager> m_gameManager;
    Inject<FXManager> m_fxManager;
    Inject<LevelGoalInfoConfig> m_levelGoalInfoConfig;

    Ref<UILevelGoals> m_uiLevelGoals;
    Ref<Transform> m_particleRoot;
    ::GoalType m_goalType = ::GoalType::None;
};
