#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

class IBoosterConfig;
class LevelObject;

// One use of a booster, or one look at what it would hit. It must be given its own kind of configuration.
class IBoosterImpl {
public:
    virtual ~IBoosterImpl() = default;

    virtual void Activate(const IBoosterConfig& config, Vector2 targetZoneRange) = 0;
    // What to highlight.
    virtual std::vector<Ref<LevelObject>> GetSelectedObjects(const IBoosterConfig& config,
                                                             Vector2 targetZoneRange) const = 0;
};
