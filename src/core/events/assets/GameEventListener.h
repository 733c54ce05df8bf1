#pragma once

#include "core/events/assets/GameEvent.h"
#include "engine/reflect/CallList.h"

// A field of a component or service that answers a game event with calls wired in data:
//
//     "m_livesListener": {"listenEvent": "LivesChangedEvent", "response": "OnLivesChanged"}
//
// It must stay where it is while it listens, and hears nothing once its parent is gone.
class GameEventListener {
    DESCRIBED(GameEventListener)

public:
    GameEventListener() = default;
    GameEventListener(const GameEventListener&) = default;
    GameEventListener& operator=(const GameEventListener&) = default;
    ~GameEventListener();

    // A listener that is started twice answers twice.
    void StartListening(Ref<Object> parent);
    void StopListening();

    // With a payload, only the wired calls run, and each must name a method that takes it.
    void OnEventRaised(const Object* caller, const Ref<Object>& payload = {}) const;

    Ref<GameEvent> ListenEvent() const { return listenEvent; }
    void SetListenEvent(Ref<GameEvent> event) { listenEvent = std::move(event); }
    CallList& Response() { return response; }
    Ref<Object> ParentObject() const { return m_parentObject; }

private:
    friend class GameEvent;

    Ref<GameEvent> listenEvent;
    CallList response;
    Ref<Object> m_parentObject;
    Ref<GameEvent> m_lastEvent;
};
