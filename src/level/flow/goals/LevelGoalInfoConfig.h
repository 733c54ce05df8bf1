#pragma once

#include "core/util/rules/BlockKinds.h"
#include "core/util/runtime/DisposableDataAsset.h"

#include <string>
#include <vector>

class Sprite;

// The picture and the text that explain each kind of goal.
class LevelGoalInfoConfig : public DisposableDataAsset {
    DESCRIBED(LevelGoalInfoConfig, DisposableDataAsset)

public:
    struct InfoElement {
        DESCRIBED(InfoElement)

        GoalType Goal = GoalType::None;
        Ref<Sprite> Image;
        std::string DescriptionKey;
    };

    // Null for a goal without an explanation.
    const InfoElement* GetPopupInfo(GoalType goal) const;

private:
    std::vector<InfoElement> elements;
};
