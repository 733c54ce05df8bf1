#pragma once

#include "config/items/BoosterType.h"
#include "config/items/ItemIds.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "engine/base/Vector.h"

// What the menu and the manager know of a booster.
class IBoosterConfig {
public:
    virtual ~IBoosterConfig() = default;

    virtual SpriteType UiIcon() const = 0;
    virtual PowerUpItemID BoosterId() const = 0;
    virtual ::BoosterType BoosterType() const = 0;
    // From and to, in fractions of the width of the checkpoint's camera area.
    virtual Vector2 StartTargetZoneRange() const = 0;
    // By how much the zone's edges are turned from straight down, counter-clockwise.
    virtual float TargetingDirectionAngle() const = 0;
    // Nothing in the level reads it.
    virtual bool ManualTargeting() const = 0;
    virtual float DelayBeforeStart() const = 0;
};
