#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/DataAsset.h"

#include <vector>

class GameEventListener;

// An event that is a data asset, so that who raises it and who hears it is wired in data. Listeners are called from the
// last registered to the first. A copy of an event forwards every raise to the shipped event of the same name, whose
// listeners hear it first.
class GameEvent : public DataAsset {
    DESCRIBED(GameEvent, DataAsset)

public:
    void Raise(const Object* caller, const Ref<Object>& payload = {});
    // Calls this event's own listeners and nothing else.
    void InternalRaise(const Object* caller, const Ref<Object>& payload = {});

    void RegisterListener(GameEventListener& listener);
    // During a raise, this takes effect when the outermost raise has ended.
    void UnregisterListener(const GameEventListener& listener);
    int ListenerCount() const;
    // True while a raise walks the listeners, a raise from inside a response included.
    bool IsProcessingListeners() const { return m_raiseDepth > 0; }

    // For code; called after the listeners, without the payload.
    Signal<> OnEvent;

private:
    friend class GameEventListener;
    class RaiseScope;

    void OnEnable() override;
    void Forget(const GameEventListener& listener);
    void ProcessRemoveQueue();

    // An entry is null from the end of its listener until the next removals.
    std::vector<GameEventListener*> m_listeners;
    std::vector<const GameEventListener*> m_removeListeners;
    Ref<GameEvent> m_originalGameEvent;
    int m_raiseDepth = 0;
};
