#pragma once

#include <string>

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "level/flow/GameState.h"

// The tokens of one kind of event that the level being played has given, kept after a win until the next level
// begins, and whether that level holds such tokens at all. Its owner's subscriptions carry it, so it hears nothing
// once the owner is gone.
struct LevelTokenCount {
    DESCRIBED(LevelTokenCount)

    // Listen before the owner's own handler of a won level, which reads the count.
    template <class Owner>
    void Listen(const Owner& owner, std::string eventType) {
        ::EventManager::Connect<Event_CollectionEventStarted>(
            owner, [this, eventType](const Event_CollectionEventStarted& event) {
                if (event.eventType == eventType) active = true;
            });
        for (const SimpleEvent ending : {SimpleEvent::LevelCompleted, SimpleEvent::LevelFailed}) {
            ::EventManager::Connect(ending, owner, [this] { active = false; });
        }
        ::EventManager::Connect<Event_GameStateChanged>(owner, [this](const Event_GameStateChanged& event) {
            if (event.newState == GameState::LevelStarted) pending = 0;
        });
        ::EventManager::Connect(SimpleEvent::LevelFailed, owner, [this] { pending = 0; });
        ::EventManager::Connect<Event_CollectableTokenCollected>(
            owner, [this, eventType](const Event_CollectableTokenCollected& event) {
                if (event.eventType == eventType) ++pending;
            });
    }

    // Whether the level being played holds the tokens.
    bool active = false;
    // The tokens of the level being played, or of the last one won until the next begins or they are taken.
    int pending = 0;
};
