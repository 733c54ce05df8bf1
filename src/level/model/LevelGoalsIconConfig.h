#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/scene/DataAsset.h"

class Sprite;

class ILevelGoalsIconConfig {
public:
    virtual ~ILevelGoalsIconConfig() = default;
    // Empty for a goal without one.
    virtual Ref<Sprite> GetIcon(GoalType goal) const = 0;
    // Hatchlings stuck in blocks count as the pigs' kind of goal; when they alone are left of it, they show as
    // themselves.
    virtual Ref<Sprite> GetIcon(GoalType goal, bool hatchlingsAlone) const = 0;
};

// The picture of each kind of goal.
class LevelGoalsIconConfig : public DataAsset, public ILevelGoalsIconConfig {
    DESCRIBED(LevelGoalsIconConfig, DataAsset)

public:
    struct Icon {
        DESCRIBED(Icon)

        GoalType goal = GoalType::None;
        Ref<Sprite> sprite;
    };

    Ref<Sprite> GetIcon(GoalType goal) const override;
    Ref<Sprite> GetIcon(GoalType goal, bool hatchlingsAlone) const override;

private:
    std::vector<Icon> icons;
    Ref<Sprite> hatchlingIcon;
};
