#pragma once

#include "level/model/LevelObjectComponent.h"

// Components that say something about their object by being there.

// Its siblings can be looked up, but are never initialised, started or ticked.
class NotInitializableComponent : public LevelObjectComponent {
    DESCRIBED(NotInitializableComponent, LevelObjectComponent)
};

// It is left out when a scene is written as a level.
class NotSerializableComponent : public LevelObjectComponent {
    DESCRIBED(NotSerializableComponent, LevelObjectComponent)
};

// Birds that pick a target pass it over.
class NotTargetableComponent : public LevelObjectComponent {
    DESCRIBED(NotTargetableComponent, LevelObjectComponent)
};

// It may be swapped for a mystery box.
class RandomizedLevelObjectComponent : public LevelObjectComponent {
    DESCRIBED(RandomizedLevelObjectComponent, LevelObjectComponent)
};
