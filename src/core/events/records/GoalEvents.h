/*
 * Reports how goals and live-event tokens change during a level. Goal records are keyed by goal
 * type, token records by the live event's kind name. Targets and spawned tokens also name their
 * checkpoint, while progress and collection do not, so a receiver that needs one must get it
 * elsewhere.
 */
#pragma once

#include "core/events/EventManager.h"
#include "core/util/rules/BlockKinds.h"

// The goals of a checkpoint, and the tokens of live events. An `eventType` is the live event's kind name.

class Checkpoint;

struct Event_GoalTargetAdded : EventManager::Event {
    Event_GoalTargetAdded() = default;
    // The leading :: is needed because members named GoalType and Checkpoint hide the types of
    // those names inside the struct.
    Event_GoalTargetAdded(::GoalType goalType, int count, Ref<::Checkpoint> checkpoint)
        : GoalType(goalType), Count(count), Checkpoint(std::move(checkpoint)) {}

    ::GoalType GoalType{};
    int Count = 0;
    Ref<::Checkpoint> Checkpoint;
};

struct Event_GoalTargetUpdated : EventManager::Event {
    Event_GoalTargetUpdated() = default;
    Event_GoalTargetUpdated(::GoalType goalType, int newTarget, Ref<::Checkpoint> checkpoint)
        : GoalType(goalType), NewTarget(newTarget), Checkpoint(std::move(checkpoint)) {}

    ::GoalType GoalType{};
    // The target itself, unlike DeltaProgress below, which is a change: progress going from 3 to 5
    // is sent as 2.
    int NewTarget = 0;
    Ref<::Checkpoint> Checkpoint;
};

struct Event_GoalProgressUpdated : EventManager::Event {
    Event_GoalProgressUpdated() = default;
    Event_GoalProgressUpdated(::GoalType goalType, int deltaProgress)
        : GoalType(goalType), DeltaProgress(deltaProgress) {}

    ::GoalType GoalType{};
    int DeltaProgress = 0;
};

struct Event_CollectableTokenSpawned : EventManager::Event {
    Event_CollectableTokenSpawned() = default;
    Event_CollectableTokenSpawned(std::string eventType, int amount, Ref<Checkpoint> checkpoint)
        : eventType(std::move(eventType)), amount(amount), checkpoint(std::move(checkpoint)) {}

    std::string eventType;
    int amount = 0;
    // Spelled in lower case, this member does not hide its type, so no :: is needed.
    Ref<Checkpoint> checkpoint;
};

struct Event_CollectableTokenCollected : EventManager::Event {
    Event_CollectableTokenCollected() = default;
    // Gives no amount, unlike the spawn record.
    explicit Event_CollectableTokenCollected(std::string eventType) : eventType(std::move(eventType)) {}

    std::string eventType;
};

// The level that was loaded holds this live event's tokens.
struct Event_CollectionEventStarted : EventManager::Event {
    Event_CollectionEventStarted() = default;
    explicit Event_CollectionEventStarted(std::string eventType) : eventType(std::move(eventType)) {}

    std::string eventType;
};
