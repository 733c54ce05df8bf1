#pragma once

#include "core/events/EventManager.h"

// What happens to the objects of a level.

class Checkpoint;
class LevelObject;

// An object comes into play, with its checkpoint or later.
struct Event_LevelObjectSpawned : EventManager::Event {
    Event_LevelObjectSpawned() = default;
    Event_LevelObjectSpawned(Ref<::LevelObject> levelObject, Ref<::Checkpoint> checkpoint)
        : LevelObject(std::move(levelObject)), Checkpoint(std::move(checkpoint)) {}

    Ref<::LevelObject> LevelObject;
    Ref<::Checkpoint> Checkpoint;
};

struct Event_OnLevelObjectCollided : EventManager::Event {
    Event_OnLevelObjectCollided() = default;
    explicit Event_OnLevelObjectCollided(Ref<::LevelObject> levelObject) : LevelObject(std::move(levelObject)) {}

    Ref<::LevelObject> LevelObject;
};

struct Event_LevelObjectDamaged : EventManager::Event {
    Event_LevelObjectDamaged() = default;
    explicit Event_LevelObjectDamaged(Ref<::LevelObject> levelObject) : LevelObject(std::move(levelObject)) {}

    Ref<::LevelObject> LevelObject;
};

// Asks the game manager to take the object out of the level.
struct Event_LevelObjectDestroy : EventManager::Event {
    Event_LevelObjectDestroy() = default;
    explicit Event_LevelObjectDestroy(Ref<::LevelObject> levelObject) : LevelObject(std::move(levelObject)) {}

    Ref<::LevelObject> LevelObject;
};

// The game manager is about to destroy the object. The multiplier is its material's, for destruction points.
struct Event_OnLevelObjectDestroyed : EventManager::Event {
    Event_OnLevelObjectDestroyed() = default;
    Event_OnLevelObjectDestroyed(Ref<::LevelObject> levelObject, float multiplier)
        : LevelObject(std::move(levelObject)), Multiplier(multiplier) {}

    Ref<::LevelObject> LevelObject;
    float Multiplier = 0;
};

// The object has died.
struct Event_LevelObjectKilled : EventManager::Event {
    Event_LevelObjectKilled() = default;
    explicit Event_LevelObjectKilled(Ref<::LevelObject> levelObject) : LevelObject(std::move(levelObject)) {}

    Ref<::LevelObject> LevelObject;
};

// The game manager has removed a killed object.
struct Event_OnLevelObjectKilled : EventManager::Event {
    Event_OnLevelObjectKilled() = default;
    explicit Event_OnLevelObjectKilled(Ref<LevelObject> levelObject) : levelObject(std::move(levelObject)) {}

    Ref<LevelObject> levelObject;
};

// Sent when a lock is made, and for each of its keys.
struct Event_OnKeyCollected : EventManager::Event {
    Event_OnKeyCollected() = default;
    explicit Event_OnKeyCollected(bool unlocked) : Unlocked(unlocked) {}

    bool Unlocked = false;
};

struct Event_OnKeyDestroyed : EventManager::Event {
    Event_OnKeyDestroyed() = default;
    explicit Event_OnKeyDestroyed(Ref<LevelObject> key) : Key(std::move(key)) {}

    Ref<LevelObject> Key;
};

// While true, the end of a level without moves waits for the hatchling.
struct Event_IceHatchlingHit : EventManager::Event {
    Event_IceHatchlingHit() = default;
    explicit Event_IceHatchlingHit(bool isHit) : isHit(isHit) {}

    bool isHit = false;
};

struct Event_RevealToCollectCollected : EventManager::Event {};

// A combo was called out; its points charge the anger meter.
struct Event_DestructionCombo : EventManager::Event {
    Event_DestructionCombo() = default;
    explicit Event_DestructionCombo(float comboPoints) : comboPoints(comboPoints) {}

    float comboPoints = 0;
};
