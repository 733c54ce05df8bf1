#pragma once

#include <memory>

#include "engine/async/Observable.h"
#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"
#include "meta/events/IdleEventManager.h"
#include "meta/events/collection/ICollectionEventManager.h"

struct EventResponse;
class Sprite;

// The base of the kinds whose tokens are collected in levels. TODO(collection-events): there is never a token.
template <class T>
class CollectionEventManager : public IdleEventManager<T>, public ICollectionEventManager {
public:
    using Event = std::shared_ptr<T>;

    bool Active() const override { return false; }
    int PendingScore() const override { return 0; }
    Ref<Sprite> CollectionSprite() const override { return {}; }
    std::shared_ptr<EventResponse> CollectionEvent() const override { return this->FindCurrentEvent(); }
    Observable<std::shared_ptr<EventResponse>> CollectionEventObservable() const override {
        return this->CurrentEventChanges();
    }

    void JoinEvent(const Event& /*event*/, Delegate<> onDone) { onDone(); }
    void CompleteEvent(const Event& /*event*/, Delegate<> onDone) { onDone(); }
};
