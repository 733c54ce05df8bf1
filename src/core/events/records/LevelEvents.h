#pragma once

#include "core/events/EventManager.h"

// Loading a level, and its states, checkpoints and moves.

class Checkpoint;
class CoreLevel;
class LevelObject;
enum class ExtraMovesMode;
enum class GameState;
enum class LevelType;
struct LevelStatus;

// The session starts loading a level, before the clouds close.
struct Event_OnStartLoadingLevel : EventManager::Event {
    Event_OnStartLoadingLevel() = default;
    Event_OnStartLoadingLevel(int level, LevelType levelType) : level(level), levelType(levelType) {}

    int level = 0;
    LevelType levelType{};
};

// The level's objects stand, and physics is about to run.
struct Event_OnBeforeLevelLoaded : EventManager::Event {
    Event_OnBeforeLevelLoaded() = default;
    explicit Event_OnBeforeLevelLoaded(Ref<::CoreLevel> coreLevel) : m_coreLevel(std::move(coreLevel)) {}

    // Tests false once the object is gone.
    Ref<::CoreLevel> CoreLevel() const { return m_coreLevel; }

private:
    Ref<::CoreLevel> m_coreLevel;
};

// The level scene has finished loading.
struct Event_OnLevelLoaded : EventManager::Event {
    Event_OnLevelLoaded() = default;
    Event_OnLevelLoaded(Ref<::CoreLevel> coreLevel, LevelType levelType)
        : levelType(levelType), m_coreLevel(std::move(coreLevel)) {}

    // Tests false once the object is gone.
    Ref<::CoreLevel> CoreLevel() const { return m_coreLevel; }

    LevelType levelType{};

private:
    Ref<::CoreLevel> m_coreLevel;
};

// Once from None when the level is loaded, then on every change of state.
struct Event_GameStateChanged : EventManager::Event {
    Event_GameStateChanged() = default;
    Event_GameStateChanged(GameState oldState, GameState newState, std::shared_ptr<const LevelStatus> levelStatus)
        : oldState(oldState), newState(newState), levelStatus(std::move(levelStatus)) {}

    GameState oldState{};
    GameState newState{};
    std::shared_ptr<const LevelStatus> levelStatus;
};

struct Event_OnCheckpointStarted : EventManager::Event {
    Event_OnCheckpointStarted() = default;
    explicit Event_OnCheckpointStarted(Ref<::Checkpoint> checkpoint) : m_checkpoint(std::move(checkpoint)) {}

    // Tests false once the object is gone.
    Ref<::Checkpoint> Checkpoint() const { return m_checkpoint; }

private:
    Ref<::Checkpoint> m_checkpoint;
};

struct Event_OnCheckpointEnabled : EventManager::Event {
    Event_OnCheckpointEnabled() = default;
    Event_OnCheckpointEnabled(int checkpointIndex, bool active) : checkpointIndex(checkpointIndex), active(active) {}

    int checkpointIndex = 0;
    bool active = false;
};

// The game speeds up: by itself after the last move (blocking input), or because the player tapped.
struct Event_FastForwardModeActivate : EventManager::Event {
    Event_FastForwardModeActivate() = default;
    explicit Event_FastForwardModeActivate(bool blockInput) : blockInput(blockInput) {}

    bool blockInput = false;
};

// Sent before the moves are added; the context says where they came from.
struct Event_MovesAcquired : EventManager::Event {
    Event_MovesAcquired() = default;
    Event_MovesAcquired(int amount, std::string context) : amount(amount), context(std::move(context)) {}

    int amount = 0;
    std::string context;
};

struct Event_ExtraMovesSpawned : EventManager::Event {
    Event_ExtraMovesSpawned() = default;
    Event_ExtraMovesSpawned(Ref<Checkpoint> checkpoint, ExtraMovesMode mode, int amount)
        : checkpoint(std::move(checkpoint)), mode(mode), amount(amount) {}

    Ref<Checkpoint> checkpoint;
    ExtraMovesMode mode{};
    int amount = 0;
};

// Sent just before the replaced block is destroyed.
struct Event_MysteryBoxSpawned : EventManager::Event {
    Event_MysteryBoxSpawned() = default;
    Event_MysteryBoxSpawned(Ref<LevelObject> mysteryBox, Ref<LevelObject> blockReplaced, Ref<Checkpoint> checkpoint)
        : mysteryBox(std::move(mysteryBox)),
          blockReplaced(std::move(blockReplaced)),
          checkpoint(std::move(checkpoint)) {}

    Ref<LevelObject> mysteryBox;
    Ref<LevelObject> blockReplaced;
    Ref<Checkpoint> checkpoint;
};

// A damage addend now applies in the checkpoint of that index.
struct Event_LossOptimizerAddendSet : EventManager::Event {
    Event_LossOptimizerAddendSet() = default;
    Event_LossOptimizerAddendSet(float addend, int checkpoint) : addend(addend), checkpoint(checkpoint) {}

    float addend = 0;
    int checkpoint = 0;
};

struct Event_CheatReloadLevel : EventManager::Event {};
