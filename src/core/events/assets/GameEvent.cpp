/*
 * Calls the registered listeners when raised, and lets them come and go in the middle of a raise.
 * Unregistering queues the pointer, and the list is compacted only once the outermost raise ends.
 * An instance other than the library's event of the same name passes its raises on to that one, so
 * the listeners of both hear them.
 */
#include "core/events/assets/GameEvent.h"

#include "core/events/assets/GameEventListener.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetLibrary.h"

#include <algorithm>

DESCRIBE(GameEvent) {}

// Holds removals back for as long as any raise is walking the listeners.
class GameEvent::RaiseScope {
public:
    explicit RaiseScope(GameEvent& event) : m_event(event) { ++m_event.m_raiseDepth; }
    ~RaiseScope() {
        --m_event.m_raiseDepth;
        m_event.ProcessRemoveQueue();
    }

private:
    GameEvent& m_event;
};

void GameEvent::OnEnable() {
    if (Name().empty()) return;
    const Ref<GameEvent> shipped = AssetLibrary::Find<GameEvent>(Name());
    if (shipped != this) m_originalGameEvent = shipped;
}

void GameEvent::Raise(const Object* caller, const Ref<Object>& payload) {
    const RaiseScope scope(*this);
    // The shipped event's listeners go first, and get this instance as their caller.
    if (m_originalGameEvent) m_originalGameEvent->InternalRaise(this, payload);
    InternalRaise(caller, payload);
    OnEvent();
}

void GameEvent::InternalRaise(const Object* caller, const Ref<Object>& payload) {
    const RaiseScope scope(*this);
    // A listener added meanwhile lands past the index and waits for the next raise.
    for (std::size_t index = m_listeners.size(); index-- > 0;) {
        if (const GameEventListener* listener = m_listeners[index]) listener->OnEventRaised(caller, payload);
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    // A listener can only tell one event of its end.
    if (listener.m_lastEvent && listener.m_lastEvent != this) listener.m_lastEvent->Forget(listener);
    listener.m_lastEvent = this;
    m_listeners.push_back(&listener);
}

void GameEvent::UnregisterListener(const GameEventListener& listener) {
    m_removeListeners.push_back(&listener);
    ProcessRemoveQueue();
}

int GameEvent::ListenerCount() const {
    return static_cast<int>(m_listeners.size());
}

void GameEvent::Forget(const GameEventListener& listener) {
    // The listener is ending, so its pointer cannot wait in the list; a null keeps the indexes of
    // a running walk in place.
    std::ranges::replace(m_listeners, &listener, nullptr);
    std::erase(m_removeListeners, &listener);
    ProcessRemoveQueue();
}

void GameEvent::ProcessRemoveQueue() {
    if (IsProcessingListeners()) return;
    for (const GameEventListener* listener : m_removeListeners) {
        // One request removes one entry, the oldest. Unregistering and registering again in
        // mid-raise leaves two entries, and this drops the first.
        const auto found = std::ranges::find(m_listeners, listener);
        if (found != m_listeners.end()) m_listeners.erase(found);
    }
    m_removeListeners.clear();
    std::erase(m_listeners, nullptr);
}
