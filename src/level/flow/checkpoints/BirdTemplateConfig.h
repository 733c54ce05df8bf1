#pragma once

#include "level/model/BirdType.h"

#include "engine/base/Ref.h"

class Bird;

// A bird that may be loaded into the sling, and its share of a random choice.
struct BirdTemplateConfig {
    // Empty until the level is loaded.
    Ref<Bird> birdTemplate;
    BirdType birdType = BirdType::None;
    float weight = 0;
};
