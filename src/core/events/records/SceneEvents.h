#pragma once

#include "core/events/EventManager.h"

// Going between the map and a level.

enum class GlobalState;

// Another scene has become the active one.
struct Event_OnSceneLoaded : EventManager::Event {
    Event_OnSceneLoaded() = default;
    explicit Event_OnSceneLoaded(std::string sceneName) : sceneName(std::move(sceneName)) {}

    std::string sceneName;
};

// From Meta to Meta when the splash hands over, or the landing screen is switched.
struct Event_OnTransitionStarted : EventManager::Event {
    Event_OnTransitionStarted() = default;
    Event_OnTransitionStarted(GlobalState fromState, GlobalState toState) : fromState(fromState), toState(toState) {}

    GlobalState fromState{};
    GlobalState toState{};
};

struct Event_OnGlobalStateChanged : EventManager::Event {
    Event_OnGlobalStateChanged() = default;
    Event_OnGlobalStateChanged(GlobalState newState, GlobalState oldState) : newState(newState), oldState(oldState) {}

    GlobalState newState{};
    GlobalState oldState{};
};

// The cloud transition opens or closes.
struct Event_LoadingTransition : EventManager::Event {
    Event_LoadingTransition() = default;
    explicit Event_LoadingTransition(bool open) : Open(open) {}

    bool Open = false;
};
