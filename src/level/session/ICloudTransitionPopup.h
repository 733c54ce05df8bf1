#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Delegate.h"

// The clouds that hide a change of scene. While they move, Open and Close do nothing and drop their callback, so close
// them only after Open has called back.
class ICloudTransitionPopup {
public:
    virtual ~ICloudTransitionPopup() = default;

    // Moves the clouds in, and calls back when they cover the screen.
    virtual void Open(Delegate<> onCovered = {}) = 0;
    virtual Observable<> OpenAsObservable() = 0;
    // Moves them out, and then closes the popup.
    virtual void Close() = 0;
    // Ticks when the popup has closed.
    virtual Observable<> CloudsGone() = 0;
    // Real seconds from Open to Close, not counting time in the background.
    virtual float LastCloudClosedTime() const = 0;
};
