#pragma once

#include "backend/responses/SinglePlayerEventResponse.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "meta/events/EventButtonBase.h"

class InternalMailbox;
class SLTEventManager;
class SLTLifeManager;

// The SLT event's button on the map: it counts down to the event's end, shows a dot when a life has come back, takes a
// token after each won SLT level, and opens the event's popup. It shows no score. Once the event is over for the run
// it stays hidden.
class SLTEventButton : public EventButtonBase<SinglePlayerEventResponse> {
    DESCRIBED(SLTEventButton, EventButtonBehaviour)

public:
    EventPointer Event() const override;
    Observable<EventPointer> EventObservable() const override;
    int LastEventScore() const override { return 0; }
    void SetLastEventScore(int /*score*/) override {}
    int PendingScore() const override { return 0; }

    void OnEventChanged(const EventPointer& evt);
    // One token from the map into the button; the callback may be empty.
    Routine ParticleFlow(Delegate<> callback);
    void LifeGenerated();
    void EventCancelled();

protected:
    void OnStart() override;

    TimeSpan GetTimeDurationTillEnd(const EventPointer& evt) const override;
    std::string GetScoreString(const EventPointer& /*evt*/) const override { return {}; }
    bool ShouldEnable(const EventPointer& evt) const override;
    bool PendingParticleFlow() const override { return false; }
    void OnParticleFlowEnded() override {}
    void OnButtonPress() override;
    void SetLastScore(Label& /*target*/) override {}

private:
    Ref<SceneObject> m_notification;
    Inject<SLTEventManager> m_sltManager;
    Inject<SLTLifeManager> m_lifeManager;
    Inject<InternalMailbox> m_mailbox;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};
