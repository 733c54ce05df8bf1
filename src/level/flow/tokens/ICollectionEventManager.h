#pragma once

#include <memory>

#include "engine/async/Observable.h"
#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"

struct EventResponse;
class Sprite;

// A kind of event whose tokens are collected in levels: the bonfire and the shop.
class ICollectionEventManager {
public:
    virtual ~ICollectionEventManager() = default;

    // Whether the running level holds its tokens.
    virtual bool Active() const = 0;
    // The tokens collected in the running level, or in the last one won until they have flown to the map.
    virtual int PendingScore() const = 0;
    virtual Ref<Sprite> CollectionSprite() const = 0;

    // Null while there is no current event.
    virtual std::shared_ptr<EventResponse> CollectionEvent() const = 0;
    virtual Observable<std::shared_ptr<EventResponse>> CollectionEventObservable() const = 0;
    // Null when none is to be wound up.
    virtual std::shared_ptr<EventResponse> EndedCollectionEvent() const = 0;

    // The map's flows, which call back once, also for an event of another kind.
    virtual void JoinCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) = 0;
    virtual void CompleteCollectionEvent(const std::shared_ptr<EventResponse>& event, Delegate<> onDone) = 0;
};
