#include "level/hud/boosters/flowers/FlowerSproutBooster.h"

#include "level/hud/boosters/BoosterConfigBase.h"
#include "level/hud/boosters/TargetZone.h"
#include "level/hud/boosters/flowers/FlowerComponent.h"
#include "level/hud/boosters/flowers/FlowerSproutBoosterConfig.h"
#include "level/model/LevelObject.h"
#include "level/presentation/camera/CameraController.h"
#include "ui/audio/AudioWrapper.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/util/collections/ListExt.h"
#include "core/util/rules/GameUtils.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

DESCRIBE(FlowerSproutBooster) {
    INJECTS(m_cameraController);
}

namespace {

constexpr size_t MostPoints = 10;
constexpr float SearchHeight = 10;
constexpr float SearchLength = 200;
constexpr float SearchStep = 2;
constexpr float SamePoint = 0.0001f;

} // namespace

std::vector<CastHit> FlowerSproutBooster::SearchForGroundPoints(Vector2 raycastStart, Vector2 raycastDirection,
                                                                float heightLimit) {
    std::vector<CastHit> found;
    float lowest = raycastStart.y;
    do {
        const std::vector<CastHit> hits =
            Physics::RaycastAll(raycastStart, raycastDirection, SearchLength, LayerMask{"Ground"}, MostPoints);
        if (hits.empty()) break;
        for (const CastHit& hit : hits) {
            const auto isSame = [&hit](const CastHit& other) {
                return Math::Distance(hit.point, other.point) < SamePoint;
            };
            if (hit.fraction == 0 || found.size() == MostPoints || std::ranges::any_of(found, isSame)) continue;
            found.push_back(hit);
            lowest = std::min(lowest, hit.point.y);
        }
        // Below the surface, where the next cast does not meet it again.
        raycastStart.y = std::min(raycastStart.y - SearchStep, lowest - Physics::ContactOffset);
    } while (raycastStart.y > heightLimit && found.size() < MostPoints);
    return found;
}

Routine FlowerSproutBooster::Run(Ref<const IBoosterConfig> config, Vector2 targetZoneRange) {
    const auto sprout = config.As<const FlowerSproutBoosterConfig>();
    co_await Seconds(sprout->DelayBeforeStart());
    EventManager::Send(SimpleEvent::BirdFirstHit);
    AudioWrapper::Instance().PostEvent("game_booster_flower_activate");
    AudioWrapper::Instance().PostEvent("game_booster_flower_deactivate", {}, sprout->m_stayDuration);

    const std::vector<Ref<FlowerComponent>> flowers = PlantFlowers(*sprout, ZoneOf(*sprout, targetZoneRange));
    for (const Ref<FlowerComponent>& flower : flowers) {
        co_await Seconds(Random::Range(sprout->m_delayBetweenUp.x, sprout->m_delayBetweenUp.y));
        if (flower) flower->StartGrow(*sprout);
    }
}

std::vector<Ref<FlowerComponent>> FlowerSproutBooster::PlantFlowers(const FlowerSproutBoosterConfig& config,
                                                                    const TargetZone& zone) const {
    std::vector<float> places = zone.SectorBorders(config.m_distributionSectorAmount);
    ListExt::Shuffle(places);
    std::vector<Ref<FlowerComponent>> flowers;
    for (const float x : places) {
        const Vector2 start = Vector2(x, zone.top) - zone.direction * SearchHeight;
        for (const CastHit& ground : SearchForGroundPoints(start, zone.direction, zone.bottom)) {
            if (GameUtils::IsOutOfScreen(*m_cameraController->CurrentCamera(), {ground.point, 0})) continue;
            const float tilt =
                Math::SignedAngle(VectorUp, ground.normal) + Random::Range(config.m_growAngle.x, config.m_growAngle.y);
            const Ref<LevelObject> flower = Spawn(config.m_spawnObject, ground.point, tilt);
            flower->GetSceneObject()->SetActive(false);
            flowers.push_back(flower->GetLevelComponent<FlowerComponent>());
        }
    }
    return flowers;
}
