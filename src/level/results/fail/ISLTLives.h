#pragma once

#include "engine/async/Observable.h"
#include "engine/base/TimeSpan.h"

// What the level reads of the SLT event's own lives: whether one is left to play with, and when the next comes back.
class ISLTLives {
public:
    virtual ~ISLTLives() = default;

    virtual int Lives() const = 0;
    // One value for each life that the refill clock adds.
    virtual Observable<> LifeRefillObservable() const = 0;
    // At least a second while a refill is pending; -1 s when none is, or it is due.
    virtual TimeSpan GetTimeToNextLife() const = 0;
};
