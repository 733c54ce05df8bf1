#pragma once

#include "engine/async/Observable.h"

class DuplicatorComponent;
class LevelObject;

// For components with a state that a duplicator's copy must take over.
class ICloneableComponent {
public:
    virtual ~ICloneableComponent() = default;
    // Called on the fresh copy. The stream ticks when it is done.
    virtual Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) = 0;
};
