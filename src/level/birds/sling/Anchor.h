#pragma once

#include "engine/scene/Behaviour.h"

// Marks an object that is only there for its position.
class Anchor : public Behaviour {
    DESCRIBED(Anchor, Behaviour)
};
