#pragma once

#include "level/model/LevelObjectComponent.h"

// Tells a bird that hits the object to leave the contact alone.
class DamageResolutionComponent : public LevelObjectComponent {
    DESCRIBED(DamageResolutionComponent, LevelObjectComponent)
};
