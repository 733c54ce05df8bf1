/*
 * Waits out the configured delay, then spawns ducklings one by one at random sector borders along
 * the top of the target zone. Each is placed above the view, or on higher ground found there, and
 * may get a push as it starts.
 */
#include "level/hud/boosters/ducklings/DucklingRainBooster.h"

#include "level/hud/boosters/TargetZone.h"
#include "level/model/LevelObject.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "ui/audio/AudioWrapper.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/util/collections/ListExt.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"

#include <vector>

DESCRIBE(DucklingRainBoosterConfig) {
    FIELDS(m_spawnObject, m_amountToSpawn, m_distributionSectorAmount, m_startImpact, m_startImpactAngleInDegrees,
           m_delayBetweenSpawn, m_spawnYOffset);
}

DESCRIBE(DucklingRainBooster) {}

namespace {

// The search for ground that rises above the place where a duckling is to start begins this far from it, and reaches
// back down to it.
constexpr Vector2 RAYCAST_OFFSET{0, 20};
constexpr float ProbeRadius = 1.5f;

} // namespace

Routine DucklingRainBooster::Run(Ref<const IBoosterConfig> config, Vector2 targetZoneRange) {
    // The configuration must be a DucklingRainBoosterConfig, as the result is used without a test.
    const auto rain = config.As<const DucklingRainBoosterConfig>();
    co_await Seconds(rain->DelayBeforeStart());
    co_await ActivateInternal(rain, targetZoneRange);
}

Routine DucklingRainBooster::ActivateInternal(Ref<const DucklingRainBoosterConfig> rain, Vector2 targetZoneRange) {
    EventManager::Send(SimpleEvent::BirdFirstHit);
    AudioWrapper::Instance().PostEvent("game_booster_duck_activate");

    const TargetZone zone = ZoneOf(*rain, targetZoneRange);
    std::vector<float> places;
    for (int count = Math::CeilToInt(rain->m_amountToSpawn); count > 0; --count) {
        // Refilled once every place is used up. Five sectors give six borders, so eight ducklings
        // take six different places and then two from a new list.
        if (places.empty()) places = zone.SectorBorders(rain->m_distributionSectorAmount);
        const float x = ListExt::TakeRandomElement(places, Random::Shared());
        // The wait comes before each duckling, the first included.
        co_await Seconds(Random::Range(rain->m_delayBetweenSpawn.x, rain->m_delayBetweenSpawn.y));
        SpawnDuckling(*rain, {x, zone.top + rain->m_spawnYOffset});
    }
}

void DucklingRainBooster::SpawnDuckling(const DucklingRainBoosterConfig& config, Vector2 position) const {
    // The cast ends at the wanted position. For a position at height 15 it runs from 35 down to
    // 15; flat ground at 18 stops the circle with its centre at 19.5, and the duckling starts
    // there instead of inside the ground.
    const CastHit ground =
        Physics::CircleCast(position + RAYCAST_OFFSET, ProbeRadius, VectorDown, RAYCAST_OFFSET.y, LayerMask{"Ground"});
    const Ref<LevelObject> duckling = Spawn(config.m_spawnObject, ground ? ground.centre : position, 0);
    if (config.m_startImpact <= 0) return;
    const Ref<PhysicsBody> body = duckling->GetLevelComponent<PhysicsComponent>()->Body();
    // Multiplying by the mass makes the configured value a change of speed, the same for light and
    // heavy ducklings.
    body->AddImpulse(Math::Rotate(VectorDown, config.m_startImpactAngleInDegrees) * config.m_startImpact *
                     body->Mass());
}
