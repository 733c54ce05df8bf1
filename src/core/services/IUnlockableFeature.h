#pragma once

#include "engine/async/Observable.h"

// A feature that unlocks as the player gets on, and introduces itself once on the map. They do so in binding order.
class IUnlockableFeature {
public:
    virtual ~IUnlockableFeature() = default;

    virtual bool Unlocked() const = 0;
    virtual bool UnlockPopupShown() const = 0;
    // Completes when the introduction is over, and notes it as shown.
    virtual Observable<> ShowUnlockPopup() = 0;
};
