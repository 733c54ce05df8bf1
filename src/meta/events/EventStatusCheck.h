#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ClientOperationManager;
class EndGameEventManager;
class ICollectionEventManager;

// Sends the waiting client operations soon after an event has begun or ended, so that its rewards arrive without delay.
class EventStatusCheck : public Behaviour {
    DESCRIBED(EventStatusCheck, Behaviour)

    void OnStart() override;
    void FlushAfter(const Observable<>& changes);

    InjectAll<ICollectionEventManager> m_collectionEvents;
    Inject<EndGameEventManager> m_endGameEventManager;
    Inject<ClientOperationManager> m_clientOperationManager;
};
