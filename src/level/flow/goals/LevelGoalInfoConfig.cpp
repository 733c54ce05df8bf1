/*
 * Looks up a goal's picture and text key by a linear search, in which the first entry for a goal
 * wins.
 */
#include "level/flow/goals/LevelGoalInfoConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <algorithm>

DESCRIBE(LevelGoalInfoConfig::InfoElement) {
    FIELDS(Goal, Image);
    FIELD(DescriptionKey).TextId();
}

DESCRIBE(LevelGoalInfoConfig) {
    FIELDS(elements);
}

const LevelGoalInfoConfig::InfoElement* LevelGoalInfoConfig::GetPopupInfo(GoalType goal) const {
    const auto found = std::ranges::find(elements, goal, &InfoElement::Goal);
    // The result points into elements, so it holds only while that vector stays unchanged.
    return found == elements.end() ? nullptr : &*found;
}
