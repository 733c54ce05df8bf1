#pragma once

#include "level/hud/boosters/BoosterConfigBase.h"
#include "level/hud/boosters/BoosterImplementationBase.h"

#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"

#include <vector>

class ChillingCloudVFX;
class LevelObject;
class Material;
class PigConverterComponent;
class SceneObject;
class StickyComponent;

class ChillingWindBoosterConfig : public BoosterConfigBase {
    DESCRIBED(ChillingWindBoosterConfig, BoosterConfigBase)

public:
    // One leg of the cloud's path.
    struct EffectConfig {
        DESCRIBED(EffectConfig)

        float m_projectileFlyDurationBetweenWaypoint = 0;
        // The share of the way across, by the share of the time.
        Curve m_xMovement;
    };

    Ref<SceneObject> m_projectile;
    // Both wipe away what they paint, left of the cloud.
    Ref<Material> m_dissolveMaterial;
    Ref<Material> m_pigDissolveMaterial;
    Ref<SceneObject> m_blockEffectTemplate;
    // By the waypoint at which the leg ends, so the first is not read.
    std::vector<EffectConfig> m_effectConfigForWaypoints;

    const EffectConfig& GetEffectConfigForWaypoint(std::size_t index) const {
        return m_effectConfigForWaypoints[index];
    }
};

// Turns the blocks and pigs in its band to glass. That happens at once, under an overlay of their old look, which a
// cloud then wipes away as it sweeps across.
class ChillingWindBooster : public BoosterImplementationBase {
    DESCRIBED(ChillingWindBooster, BoosterImplementationBase)

public:
    std::vector<Ref<LevelObject>> GetSelectedObjects(const IBoosterConfig& config,
                                                     Vector2 targetZoneRange) const override;

private:
    Routine Run(Ref<const IBoosterConfig> config, Vector2 targetZoneRange) override;
    void SpawnWind();
    void ActivateEffect(Vector2 targetZoneRange);
    void Freeze(LevelObject& object);
    void SpawnBlockEffect(const LevelObject& block);
    Routine Sequence();
    void MoveWind(Vector2 position);
    void Finish();

    Ref<const ChillingWindBoosterConfig> m_config;
    Ref<ChillingCloudVFX> m_windProjectile;
    // Where the cloud was last put, whether or not it is still there.
    Vector2 m_windPosition;
    std::vector<Ref<SceneObject>> m_spawnedBlockEffects;
    std::vector<Ref<PigConverterComponent>> m_pigsEffect;
    std::vector<Ref<StickyComponent>> m_stickyBlocks;
};
