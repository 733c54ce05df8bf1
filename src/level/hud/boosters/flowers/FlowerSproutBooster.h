#pragma once

#include "level/hud/boosters/BoosterImplementationBase.h"

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Physics.h"

#include <vector>

class BoosterConfigBase;
class CameraController;
class FlowerComponent;
class FlowerSproutBoosterConfig;
struct TargetZone;

// Grows flowers, one after another, out of every surface of the ground in its zone.
class FlowerSproutBooster : public BoosterImplementationBase {
    DESCRIBED(FlowerSproutBooster, BoosterImplementationBase)

public:
    // The surfaces along a line, down to the limit; also those that lie below other ground.
    static std::vector<CastHit> SearchForGroundPoints(Vector2 raycastStart, Vector2 raycastDirection,
                                                      float heightLimit);

private:
    Routine Run(Ref<const IBoosterConfig> config, Vector2 targetZoneRange) override;
    std::vector<Ref<FlowerComponent>> PlantFlowers(const FlowerSproutBoosterConfig& config,
                                                   const TargetZone& zone) const;

    Inject<CameraController> m_cameraController;
};
