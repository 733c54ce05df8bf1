#pragma once

#include <memory>

#include "engine/async/Observable.h"
#include "engine/base/Ref.h"

struct EventResponse;
class Sprite;

// A kind of event whose tokens are collected in levels.
class ICollectionEventManager {
public:
    virtual ~ICollectionEventManager() = default;

    // Whether the running level holds its tokens.
    virtual bool Active() const = 0;
    // The tokens collected in the running level.
    virtual int PendingScore() const = 0;
    virtual Ref<Sprite> CollectionSprite() const = 0;

    // Null while there is no current event.
    virtual std::shared_ptr<EventResponse> CollectionEvent() const = 0;
    virtual Observable<std::shared_ptr<EventResponse>> CollectionEventObservable() const = 0;
};
