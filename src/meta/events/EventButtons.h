#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

// A live event's button on the map. TODO(event-buttons): none shows anything.
class EventButtonBase : public Behaviour {
    DESCRIBED(EventButtonBase, Behaviour)

public:
    // Flies the tokens of the last level into it, and ends when they have landed.
    Routine ParticleFlow() { co_return; }
};

class BonfireEventButton : public EventButtonBase {
    DESCRIBED(BonfireEventButton, EventButtonBase)
};

class ShopEventButton : public EventButtonBase {
    DESCRIBED(ShopEventButton, EventButtonBase)
};

class SLTEventButton : public EventButtonBase {
    DESCRIBED(SLTEventButton, EventButtonBase)
};

class TeamVsTeamEventButton : public EventButtonBase {
    DESCRIBED(TeamVsTeamEventButton, EventButtonBase)
};
