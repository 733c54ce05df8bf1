#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class ILevelGoalsIconConfig;
class Image;
class SceneObject;
class Sprite;
enum class GoalType;

// The parts of a goal's icon. Only the picture and the label are always there.
class IGoalIcon {
public:
    virtual ~IGoalIcon() = default;

    virtual Ref<Image> Icon() const = 0;
    virtual Ref<ILevelGoalsIconConfig> GoalIconsConfig() const = 0;
    virtual Ref<SceneObject> Tick() const = 0;
    virtual Ref<SceneObject> Cross() const = 0;
    virtual void SetLabel(bool show, const std::string& text) = 0;
    // Pictures of one angry bird, of two, and so on.
    virtual const std::vector<Ref<SceneObject>>& AngeredBirds() const = 0;
};

// Decides which parts of an icon show. The mark is a tick for a count of 0, and a cross for any other.
class GoalIconLogic {
public:
    explicit GoalIconLogic(IGoalIcon& icon) : m_icon(icon) {}

    // With `hatchlingsAlone`, a goal that hatchlings share with the pigs shows as hatchlings.
    void Setup(GoalType goal, int count, bool showMark, bool hatchlingsAlone = false) const;
    // As win-streak birds, the count chooses among the angry birds, which replace the sprite and the label.
    void Setup(const Ref<Sprite>& sprite, int count, bool showMark, bool isWinStreakBird) const;

private:
    IGoalIcon& m_icon;
};
