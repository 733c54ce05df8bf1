/*
 * Looks up a goal's picture in a configured list, with a special picture for hatchlings that falls
 * back to the ordinary one.
 */
#include "level/model/LevelGoalsIconConfig.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

DESCRIBE(LevelGoalsIconConfig) {
    FIELDS(icons);
    OPTIONAL_FIELDS(hatchlingIcon);
}

DESCRIBE(LevelGoalsIconConfig::Icon) {
    FIELDS(goal, sprite);
}

Ref<Sprite> LevelGoalsIconConfig::GetIcon(GoalType goal) const {
    // When a goal is listed twice, the first entry wins.
    const auto icon = std::ranges::find(icons, goal, &Icon::goal);
    return icon == icons.end() ? nullptr : icon->sprite;
}

Ref<Sprite> LevelGoalsIconConfig::GetIcon(GoalType goal, bool hatchlingsAlone) const {
    // All three conditions must hold; without a hatchlingIcon, DestroyToCollect shows its usual
    // sprite.
    return hatchlingsAlone && goal == GoalType::DestroyToCollect && hatchlingIcon ? hatchlingIcon : GetIcon(goal);
}
