#pragma once

#include "engine/async/Observable.h"

// A part of the map that takes time to get ready. The landing screen keeps the map locked until all have completed.
class ILobbyAsyncInitializable {
public:
    virtual ~ILobbyAsyncInitializable() = default;

    virtual Observable<> Initialize() = 0;
};
