#pragma once

#include "level/hud/boosters/BoosterType.h"
#include "meta/economy/rules/ItemIds.h"
#include "meta/economy/sprites/GenericSpriteMapping.h"

#include "engine/base/Vector.h"
#include "engine/scene/DataAsset.h"

// What the tuning of every booster begins with.
class BoosterConfigBase : public DataAsset {
    DESCRIBED(BoosterConfigBase, DataAsset)

public:
    PowerUpItemID BoosterId() const { return m_boosterId; }
    ::BoosterType BoosterType() const { return m_boosterType; }
    SpriteType UiIcon() const { return m_uiIcon; }
    // From and to, in fractions of the width of the checkpoint's camera area.
    Vector2 StartTargetZoneRange() const { return m_startTargetZoneRange; }
    // The way in which the zone's edges run: straight down, turned by the targeting angle.
    Vector2 TargetingDirection() const;
    float DelayBeforeStart() const { return m_delayBeforeStart; }

private:
    PowerUpItemID m_boosterId = PowerUpItemID::Undefined;
    ::BoosterType m_boosterType = ::BoosterType::None;
    SpriteType m_uiIcon = SpriteType::None;
    Vector2 m_startTargetZoneRange{0};
    float m_targetingDirectionAngle = 0;
    float m_delayBeforeStart = 0;
};
