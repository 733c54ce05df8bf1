#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Observable.h"
#include "meta/events/EventManagerBase.h"

struct EventResponse;

namespace Meta {

// The manager of one kind of live event, whose records are Ts. Within a subclass, the bus is `::EventManager`.
// Each question gives null when there is no such event.
template <class T, class Base = EventManagerBase>
class EventManager : public Base {
public:
    using Event = std::shared_ptr<T>;

    Event GetEvent(const std::string& id) const { return Typed(this->FindEventById(id)); }
    // The first that the player can take part in.
    Event GetCurrentEvent() const { return Typed(this->FindCurrentEvent()); }
    Event CurrentEvent() const { return GetCurrentEvent(); }
    // Each stores the event in `found`, and tells whether there is one.
    bool TryGetCurrentEvent(Event& found) const { return (found = GetCurrentEvent()) != nullptr; }
    bool TryGetCurrentEventOnDate(Event& found) const { return (found = GetEventOnDate()) != nullptr; }
    Event GetParticipatingEvent() const { return this->IsParticipatingInEvent() ? GetCurrentEvent() : nullptr; }
    Event GetEventOnDate() const { return Typed(this->FindEventOnDate()); }
    Event GetUpcomingEvent() const { return Typed(this->FindUpcomingEvent()); }
    // The one that is still to be wound up.
    Event GetEndedEvent() const { return Typed(this->FindEndedEvent()); }

    // The current event as of each look at the clock or the list; a new subscriber gets the latest.
    Observable<Event> CurrentEventObservable() const { return this->CurrentEventChanges().Map(&Typed); }
    Event LatestEvent() const { return Typed(this->LatestCurrentEvent()); }

    std::vector<Event> Events() const {
        std::vector<Event> events;
        std::ranges::transform(this->EventList(), std::back_inserter(events), &Typed);
        return events;
    }

protected:
    static const T& Own(const EventResponse& event) { return static_cast<const T&>(event); }
    void SetEvents(const std::vector<Event>& events) { this->SetEventList({events.begin(), events.end()}); }

private:
    static Event Typed(const std::shared_ptr<EventResponse>& event) { return std::static_pointer_cast<T>(event); }
};

} // namespace Meta
