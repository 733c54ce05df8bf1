#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Vector.h"

#include <optional>
#include <vector>

// The snapshot that goes with every change of the game state.
struct LevelStatus {
    // Where the HUD shows the checkpoint, in screen pixels.
    Vector2 UIPosition{};
    std::optional<OrderedMap<GoalType, int>> ActiveLevelGoals;
    // What those goals asked for when their checkpoint began.
    std::optional<OrderedMap<GoalType, int>> StartingGoals;
    // Those of the goals that only hatchlings are left for.
    std::vector<GoalType> HatchlingsAlone;
    bool LastCheckpoint = false;
};
