/*
 * Carries booster news and requests as plain values through the event manager. The records hold no
 * reference to a booster object, only its type, so a receiver has to look up anything more by that
 * type.
 */
#pragma once

#include "core/events/EventManager.h"
#include "engine/base/Vector.h"

// The boosters inside a level.

enum class BoosterType;

// Has no data: its arrival is the whole message.
struct Event_OnBoosterConfigLoaded : EventManager::Event {};

// Asks for the booster to be paid for and used.
struct Event_OnBoosterClicked : EventManager::Event {
    Event_OnBoosterClicked() = default;
    explicit Event_OnBoosterClicked(BoosterType boosterType) : boosterType(boosterType) {}

    // The enum is only declared above, so the braces give it the value zero without naming an
    // enumerator.
    BoosterType boosterType{};
};

// Shows the booster's target zone, or takes it away.
struct Event_OnBoosterTargetZoneUpdated : EventManager::Event {
    Event_OnBoosterTargetZoneUpdated() = default;
    Event_OnBoosterTargetZoneUpdated(BoosterType boosterType, bool reset) : boosterType(boosterType), reset(reset) {}

    BoosterType boosterType{};
    bool reset = false;
};

struct Event_OnBoosterTargetZoneDrag : EventManager::Event {
    Event_OnBoosterTargetZoneDrag() = default;
    explicit Event_OnBoosterTargetZoneDrag(Vector2 deltaPos) : deltaPos(deltaPos) {}

    // A change in position, not a position.
    Vector2 deltaPos{};
};

struct Event_BoosterPurchased : EventManager::Event {
    Event_BoosterPurchased() = default;
    explicit Event_BoosterPurchased(BoosterType boosterType) : boosterType(boosterType) {}

    BoosterType boosterType{};
};

struct Event_BoosterActivated : EventManager::Event {
    Event_BoosterActivated() = default;
    Event_BoosterActivated(BoosterType boosterType, bool includeInAnalytics)
        : boosterType(boosterType), includeInAnalytics(includeInAnalytics) {}

    BoosterType boosterType{};
    // Has no default in the constructor, so each sender that uses it must decide.
    bool includeInAnalytics = false;
};
