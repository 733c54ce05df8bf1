#pragma once

#include "engine/async/Observable.h"
#include "engine/base/TimeSpan.h"

// The SLT event's own lives as the level, the analytics and the operations see them: whether one is left to play
// with, when the next comes back, and the one that each SLT level start takes.
class ISLTLives {
public:
    virtual ~ISLTLives() = default;

    virtual int Lives() const = 0;
    // One value for each life that the refill clock adds.
    virtual Observable<> LifeRefillObservable() const = 0;
    // At least a second while a refill is pending; -1 s when none is, or it is due.
    virtual TimeSpan GetTimeToNextLife() const = 0;
    virtual void ConsumeLife() = 0;
};
