#pragma once

#include "core/util/rules/BlockKinds.h"

// How many of one kind of goal a checkpoint asks for.
struct CheckpointGoal {
    GoalType type = GoalType::DestroyToCollect;
    int target = 0;
};

// A goal during play; `count` is what is still missing.
struct LevelGoalInstance {
    bool IsCompleted() const { return count < 1; }
    bool IsInProgressToComplete() const { return isInProgress; }

    int count = 0;
    bool isInProgress = false;
    CheckpointGoal goalDefinition;
};
