#pragma once

#include <memory>
#include <string>

#include "backend/profile/CoreProgressBase.h"
#include "core/util/logging/Debug.h"
#include "engine/async/Observable.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "meta/events/MetaEventManager.h"

struct EventResponse;

// The events that a player runs alone, with no leaderboard: the shop and the SLT event. Their records share one list in
// the player state, so each kind keeps to those that bear its name, and only from the saga level that each asks for.
// Joining sends nothing: it shows the kind's start popup once per event, and records that it did.
template <class T>
class SinglePlayerEventManager : public Meta::EventManager<T> {
public:
    using Event = std::shared_ptr<T>;

    bool CanParticipate(const EventResponse& event) const override {
        const T& own = static_cast<const T&>(event);
        return this->IsEventOnDate(event) && own.EventType == this->EventName() &&
               m_coreProgress->CurrentSagaLevel() >= own.RequiredSagaLevel;
    }
    bool IsParticipatingInEvent() const override { return this->GetCurrentEvent() != nullptr; }
    bool ShouldParticipatingInEvent() const override { return this->GetCurrentEvent() != nullptr; }

    // Each completes when the player is done with it.
    virtual Observable<> ShowEventStartPopup(const Event& event) = 0;
    virtual Observable<> ShowEventEndPopup(const Event& event) = 0;

    // Shows the start popup unless it has been shown for this event. Both callbacks may be empty; `eventJoinedCallback`
    // is only called when the popup is to be shown.
    virtual void JoinEvent(const Event& event, Delegate<> completeCallback, Delegate<> eventJoinedCallback) {
        const auto complete = [completeCallback] {
            if (completeCallback) completeCallback();
        };
        if (!event) {
            Debug::LogError("Trying to join " + this->EventName() + " event but event was null");
            return complete();
        }
        if (!CanParticipate(*event)) {
            Debug::LogError("Trying to join " + this->EventName() + ":" + event->EventId +
                            " event but it is not allowed");
            return complete();
        }
        if (this->HasEventStartBeenShown(event)) return complete();

        if (eventJoinedCallback) eventJoinedCallback();
        ShowEventStartPopup(event).SubscribeToCompletion(this, [this, event, complete] {
            this->m_userPrefs->SetString(this->StartShownKey(), event->EventId);
            complete();
        });
    }

protected:
    Inject<CoreProgressBase> m_coreProgress;
};
