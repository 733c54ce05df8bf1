#pragma once

#include "core/events/EventManager.h"
#include "engine/base/Vector.h"

// The birds, the sling and aiming.

class Bird;
enum class BlockColor;

// Sent delayed. The position is normalised; `closeAim` says that it is near the aim point.
struct Event_DragStarted : EventManager::Event {
    Event_DragStarted() = default;
    Event_DragStarted(Vector2 startPos, bool closeAim) : startPos(startPos), closeAim(closeAim) {}

    Vector2 startPos{};
    bool closeAim = false;
};

// The sling has loaded a bird. There may be no next one.
struct Event_OnBirdSet : EventManager::Event {
    Event_OnBirdSet() = default;
    Event_OnBirdSet(Ref<Bird> currentBird, Ref<Bird> nextBird)
        : currentBird(std::move(currentBird)), nextBird(std::move(nextBird)) {}

    Ref<Bird> currentBird;
    Ref<Bird> nextBird;
};

struct Event_NextBirdChanged : EventManager::Event {
    Event_NextBirdChanged() = default;
    Event_NextBirdChanged(BlockColor currentBird, BlockColor nextBird) : currentBird(currentBird), nextBird(nextBird) {}

    BlockColor currentBird{};
    BlockColor nextBird{};
};

// Sent for each new bird: true when fewer than two moves are left.
struct Event_OneBirdLeft : EventManager::Event {
    Event_OneBirdLeft() = default;
    explicit Event_OneBirdLeft(bool value) : value(value) {}

    bool value = false;
};

struct Event_BirdReleased : EventManager::Event {
    Event_BirdReleased() = default;
    explicit Event_BirdReleased(Ref<Bird> bird) : bird(std::move(bird)) {}

    Ref<Bird> bird;
};

// A bird's hit has landed. A bubble sends it without a bird.
struct Event_BirdHit : EventManager::Event {
    Event_BirdHit() = default;
    explicit Event_BirdHit(Ref<::Bird> bird) : Bird(std::move(bird)) {}

    Ref<::Bird> Bird;
};

// Fires a trigger of the bird's animator. Here and below, a parameter is given by the hash of its name.
struct Event_AnimationTrigger : EventManager::Event {
    Event_AnimationTrigger() = default;
    Event_AnimationTrigger(Ref<Bird> bird, int trigger, std::string debugName)
        : bird(std::move(bird)), trigger(trigger), debugName(std::move(debugName)) {}

    Ref<Bird> bird;
    int trigger = 0;
    std::string debugName;
};

struct Event_AnimationBool : EventManager::Event {
    Event_AnimationBool() = default;
    Event_AnimationBool(Ref<Bird> bird, int trigger, bool value, std::string debugName)
        : bird(std::move(bird)), trigger(trigger), value(value), debugName(std::move(debugName)) {}

    Ref<Bird> bird;
    int trigger = 0;
    bool value = false;
    std::string debugName;
};

struct Event_AnimationInt : EventManager::Event {
    Event_AnimationInt() = default;
    Event_AnimationInt(Ref<Bird> bird, int parameter, int value, std::string debugName)
        : bird(std::move(bird)), parameter(parameter), value(value), debugName(std::move(debugName)) {}

    Ref<Bird> bird;
    int parameter = 0;
    int value = 0;
    std::string debugName;
};
