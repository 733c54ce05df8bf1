/*
 * Holds the tuning values that boosters have in common and serves them, read-only, through the
 * config interface. Specific configs derive from it and add their own.
 */
#pragma once

#include "engine/scene/DataAsset.h"
#include "level/hud/boosters/IBoosterConfig.h"

// What the tuning of every booster begins with.
class BoosterConfigBase : public DataAsset, public IBoosterConfig {
    DESCRIBED(BoosterConfigBase, DataAsset)

public:
    SpriteType UiIcon() const override { return m_uiIcon; }
    PowerUpItemID BoosterId() const override { return m_boosterId; }
    ::BoosterType BoosterType() const override { return m_boosterType; }
    Vector2 StartTargetZoneRange() const override { return m_startTargetZoneRange; }
    float TargetingDirectionAngle() const override { return m_targetingDirectionAngle; }
    bool ManualTargeting() const override { return m_manualTargeting; }
    float DelayBeforeStart() const override { return m_delayBeforeStart; }

private:
    // An asset that leaves the id or the type unset keeps these values, which stand for no
    // booster.
    PowerUpItemID m_boosterId = PowerUpItemID::Undefined;
    ::BoosterType m_boosterType = ::BoosterType::None;
    SpriteType m_uiIcon = SpriteType::None;
    Vector2 m_startTargetZoneRange{0};
    // Turns the downward direction in BoosterImplementationBase::ZoneOf, so 0 aims straight down.
    float m_targetingDirectionAngle = 0;
    bool m_manualTargeting = false;
    float m_delayBeforeStart = 0;
};
