/*
 * Watches the current event of each injected manager and flushes the client operations once the
 * changes have settled.
 */
#include "meta/events/EventStatusCheck.h"

#include "backend/operations/ClientOperationManager.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "meta/events/endgame/EndGameEventManager.h"

DESCRIBE(EventStatusCheck) {
    INJECTS(m_collectionEvents, m_endGameEventManager, m_clientOperationManager);
}

namespace {

constexpr double QuietSeconds = 1;

template <class Event>
Observable<> ChangesOf(const Observable<Event>& current) {
    // Compares ids, so a fresh record of the same event is no change. The null check lets a
    // missing event be compared too.
    return current.DistinctUntilChanged([](const Event& event) { return event ? event->EventId : ""; }).AsUnit();
}

} // namespace

void EventStatusCheck::OnStart() {
    std::vector<Observable<>> collections;
    for (const Ref<ICollectionEventManager>& manager : m_collectionEvents) {
        collections.push_back(ChangesOf(manager->CollectionEventObservable()));
    }
    // Merged before the debounce, so collection events that change together share one flush.
    FlushAfter(Streams::Merge(collections));
    FlushAfter(ChangesOf(m_endGameEventManager->CurrentEventObservable()));
}

void EventStatusCheck::FlushAfter(const Observable<>& changes) {
    // Each change restarts the wait: changes at 0 and 0.6 seconds give one flush, at 1.6.
    changes.Debounce(Seconds(QuietSeconds)).Subscribe(this, [this] { m_clientOperationManager->Flush(); });
}
