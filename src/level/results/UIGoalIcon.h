#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Image;
class Label;
class ILevelGoalsIconConfig;
class Sprite;
enum class GoalType;

// One goal or stake as a picture, with its count or with a tick or a cross.
class UIGoalIcon : public Behaviour {
    DESCRIBED(UIGoalIcon, Behaviour)

public:
    // The mark is a tick for a count of 0, and a cross for any other.
    void Setup(GoalType goal, int count, bool showMark = false);
    // As win-streak birds, the count chooses a picture of that many angry birds.
    void Setup(const Ref<Sprite>& sprite, int count, bool isWinStreakBird = false);
    void SetLabel(bool show, const std::string& text = {});

private:
    void ShowBird(int index);
    void Show(const Ref<Sprite>& sprite, int count, bool showMark);

    Ref<Image> m_icon;
    Ref<Label> m_label;
    Ref<SceneObject> m_tick;
    Ref<SceneObject> m_cross;
    std::vector<Ref<SceneObject>> m_birds;
    Inject<ILevelGoalsIconConfig> m_goalIconsConfig;
};
