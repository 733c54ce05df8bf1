#pragma once

#include "engine/scene/Behaviour.h"

// A level object's sounds.
class AudioComponent : public Behaviour {
public:
    void PlayIdleSound() {} // TODO(level-model)
};
