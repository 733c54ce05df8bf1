#pragma once

#include "engine/scene/Behaviour.h"

// One thing that a level file places, and the register of its level components.
class LevelObject : public Behaviour {
public:
    template <class T>
    bool HasLevelComponent() const {
        return GetComponent<T>().IsAlive();
    } // TODO(level-model)
};
