/*
 * Declares a widget that hands its picture, label and marks to shared icon logic through the
 * IGoalIcon interface, so that the logic needs no knowledge of the widget.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/results/GoalIconLogic.h"

class Label;

// One goal or stake as a picture, with its count or with a tick or a cross.
class UIGoalIcon : public Behaviour, public IGoalIcon {
    DESCRIBED(UIGoalIcon, Behaviour)

public:
    void Setup(GoalType goal, int count, bool showMark = false, bool hatchlingsAlone = false);
    void Setup(const Ref<Sprite>& sprite, int count, bool isWinStreakBird = false);

    Ref<Image> Icon() const override { return m_icon; }
    Ref<ILevelGoalsIconConfig> GoalIconsConfig() const override { return m_goalIconsConfig; }
    Ref<SceneObject> Tick() const override { return m_tick; }
    Ref<SceneObject> Cross() const override { return m_cross; }
    void SetLabel(bool show, const std::string& text = {}) override;
    // Refers to the widget's own list, so the result must not be kept longer than the widget.
    const std::vector<Ref<SceneObject>>& AngeredBirds() const override { return m_birds; }

private:
    Ref<Image> m_icon;
    Ref<Label> m_label;
    // Optional in the description, as are the cross and the birds, so this may be null.
    Ref<SceneObject> m_tick;
    Ref<SceneObject> m_cross;
    std::vector<Ref<SceneObject>> m_birds;
    Inject<ILevelGoalsIconConfig> m_goalIconsConfig;
};
