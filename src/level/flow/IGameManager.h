#pragma once

#include "level/flow/goals/GoalCounts.h"

#include "engine/async/Observable.h"

class CoreLevel;

// What the meta game may ask of a running level.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    // Those of the current checkpoint; null while there is none.
    virtual const GoalCounts* ActiveLevelGoals() const = 0;
    // Of the whole level, rounded down; -1 for a level without goals.
    virtual int GoalCompletePercent() const = 0;
    virtual int UsedMovesPercent() const = 0;
    virtual bool FastForwardMode() const = 0;
};

// Something that must come to rest before the turn in which it was added may end.
class IGameStateDependency {
public:
    virtual ~IGameStateDependency() = default;
    virtual bool IsDone() const = 0;
};

// Runs once, on the first turn of a level: the lowest priority first, and each until its stream completes.
class ILevelStartAction {
public:
    virtual ~ILevelStartAction() = default;
    virtual int Priority() const = 0;
    virtual Observable<> Action() = 0;
};

// For components of level objects that wait until every checkpoint has its objects and goals.
class ILevelCheckpointStartCompleted {
public:
    virtual ~ILevelCheckpointStartCompleted() = default;
    virtual void OnLevelCheckpointStartCompleted(CoreLevel& level) = 0;
};
