#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"

// The end-game event's strip on the map. TODO(end-game-event): it shows nothing.
class UIEndGameEventStatus : public Behaviour {
    DESCRIBED(UIEndGameEventStatus, Behaviour)

public:
    // Flies the new points into it, and calls back when they have landed.
    void OnEndGameEventUpdated(Delegate<> onDone) { onDone(); }
};
