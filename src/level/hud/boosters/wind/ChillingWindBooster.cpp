/*
 * Run drives the booster in a fixed order: it resets the wipe, freezes the targets, places the
 * cloud, flies it along the waypoints and cleans up. Freeze fills three lists on the way, of
 * overlays, pigs and sticky blocks; MoveWind goes through the sticky ones at every step, and
 * Finish empties all three. The wipe is a single world position, written to two materials that
 * belong to the config and not to this object.
 */
#include "level/hud/boosters/wind/ChillingWindBooster.h"

#include "level/flow/GameManager.h"
#include "level/hud/boosters/BoosterController.h"
#include "level/hud/boosters/TargetZone.h"
#include "level/hud/boosters/wind/ChillingCloudVFX.h"
#include "level/model/LevelObject.h"
#include "level/model/components/RendererComponent.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/pigs/PigConverterComponent.h"
#include "level/objects/sticky/StickyComponent.h"
#include "ui/audio/AudioWrapper.h"

#include "core/util/pools/SceneObjectPool.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/base/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

DESCRIBE(ChillingWindBoosterConfig::EffectConfig) {
    FIELDS(m_projectileFlyDurationBetweenWaypoint, m_xMovement);
}

DESCRIBE(ChillingWindBoosterConfig) {
    FIELDS(m_projectile, m_dissolveMaterial, m_pigDissolveMaterial, m_blockEffectTemplate, m_effectConfigForWaypoints);
}

DESCRIBE(ChillingWindBooster) {}

namespace {

// A block counts unless its material is indestructible, and one with no material component counts
// too. Anything that is not a block counts only if it has a pig converter.
bool CanFreeze(const LevelObject& object) {
    if (!object.HasLevelComponent<BlockComponent>()) return object.HasLevelComponent<PigConverterComponent>();
    const auto material = object.GetLevelComponent<MaterialComponent>();
    return !material || material->BlockMaterial() != BlockMaterial::Indestructible;
}

void SetGradient(Material& material, Vector2 position) {
    material.SetFloat("_GradWorldPosX", position.x);
    material.SetFloat("_GradWorldPosY", position.y);
}

} // namespace

std::vector<Ref<LevelObject>> ChillingWindBooster::GetSelectedObjects(const IBoosterConfig& config,
                                                                      Vector2 targetZoneRange) const {
    const TargetZone zone = ZoneOf(config, targetZoneRange);
    std::vector<Ref<LevelObject>> selected;
    for (const Ref<LevelObject>& object : m_gameManager->LevelObjects()) {
        // Range is tested on the collider's bounds, so an object without a collision component is
        // never selected. Empty entries in the level's list are skipped.
        const auto collision = object && CanFreeze(*object) ? object->GetLevelComponent<CollisionComponent>() : nullptr;
        if (collision && zone.IsInRange(collision->Collider2D()->Bounds())) selected.push_back(object);
    }
    return selected;
}

Routine ChillingWindBooster::Run(Ref<const IBoosterConfig> config, Vector2 targetZoneRange) {
    // This must be the wind's own config type. The later steps read it from the member rather than
    // being handed it.
    m_config = config.As<const ChillingWindBoosterConfig>();
    // A wind that is still blowing starts from here too: both paint the same materials.
    SetGradient(*m_config->m_dissolveMaterial, {});
    SetGradient(*m_config->m_pigDissolveMaterial, {});
    // The targets are chosen and frozen before the first wait, so what enters the band during the
    // flight is not affected.
    ActivateEffect(targetZoneRange);
    SpawnWind();
    co_await Sequence();
    Finish();
}

void ChillingWindBooster::SpawnWind() {
    // The cloud comes from a pool and may have flown before, so its rotation and position are set
    // anew.
    m_windProjectile = SceneObjectPool::New(m_config->m_projectile)->GetComponent<ChillingCloudVFX>();
    m_windProjectile->GetTransform()->SetRotation(0);
    // The first waypoint is only the starting point. There has to be one, as at() throws on an
    // empty list.
    m_windPosition = m_boosterController->ChillingWindWaypoints().at(0)->Position2D();
    m_windProjectile->GetTransform()->SetPosition({m_windPosition, 0});
}

// At once, before the cloud sets out.
void ChillingWindBooster::ActivateEffect(Vector2 targetZoneRange) {
    for (const Ref<LevelObject>& object : GetSelectedObjects(*m_config, targetZoneRange)) {
        Freeze(*object);
    }
}

void ChillingWindBooster::Freeze(LevelObject& object) {
    // The overlay copies the look that the block has now, so it has to be made before the material
    // turns to glass.
    if (object.HasLevelComponent<BlockComponent>()) SpawnBlockEffect(object);
    if (const auto material = object.GetLevelComponent<MaterialComponent>())
        material->SetMaterial(BlockMaterial::Glass);
    // A pig converts in two steps. It is kept here so that Finish can complete the second once the
    // cloud has passed.
    if (const auto pig = object.GetLevelComponent<PigConverterComponent>()) {
        pig->ConvertToGlassPig();
        m_pigsEffect.push_back(pig);
    }
    // Only blocks that are sticky at this moment are kept; MoveWind frees them when the cloud
    // reaches them.
    const auto sticky = object.GetLevelComponent<StickyComponent>();
    if (sticky && sticky->IsSticky()) m_stickyBlocks.push_back(sticky);
}

void ChillingWindBooster::SpawnBlockEffect(const LevelObject& block) {
    const auto look = block.GetLevelComponent<RendererComponent>();
    const Ref<SpriteRenderer> source = look ? look->SpriteRenderer() : nullptr;
    // A block with no sprite to copy gets no overlay, but Freeze still turns it to glass.
    if (!source || !source->GetSprite()) return;

    // Not pooled, as it goes with its block.
    const Ref<SceneObject> effect = Instantiate(m_config->m_blockEffectTemplate, source->GetTransform());
    const Ref<SpriteRenderer> overlay = effect->GetComponent<SpriteRenderer>();
    overlay->SetSprite(source->GetSprite());
    overlay->SetSize(source->Size());
    overlay->SetColor(source->GetColor());
    m_spawnedBlockEffects.push_back(effect);
}

Routine ChillingWindBooster::Sequence() {
    AudioWrapper::Instance().PostEvent("game_booster_chill_activate");
    co_await Seconds(m_config->DelayBeforeStart());

    const std::vector<Ref<Transform>> waypoints = m_boosterController->ChillingWindWaypoints();
    // The flight ends with the shorter of the two lists. With four waypoints and three configs,
    // the legs are 1 and 2, and the last waypoint is not flown to.
    const std::size_t legs = m_config->m_effectConfigForWaypoints.size();
    for (std::size_t index = 1; index < std::min(waypoints.size(), legs); ++index) {
        const ChillingWindBoosterConfig::EffectConfig& leg = m_config->GetEffectConfigForWaypoint(index);
        // Each leg sets out from where the cloud is, which the curve of the last may have left short of its waypoint.
        const Vector2 start = m_windPosition;
        // The curve bends only the horizontal movement, while the height changes evenly with time.
        // From (2, 1) to (10, 5) the way is (8, 4); at time 0.5, with a curve value of 0.25, the
        // cloud is at (2 + 8 * 0.25, 1 + 4 * 0.5) = (4, 3).
        const Vector2 way = waypoints[index]->Position2D() - start;
        const Curve across = leg.m_xMovement;
        co_await Tween::Value(this, 0, 1, leg.m_projectileFlyDurationBetweenWaypoint, [=, this](float time) {
            MoveWind(start + way * Vector2(across.Evaluate(time), std::clamp(time, 0.f, 1.f)));
        });
    }
}

void ChillingWindBooster::MoveWind(Vector2 position) {
    // Recorded even when the cloud object is gone, because the next leg starts from it and the
    // wipe has to go on.
    m_windPosition = position;
    if (m_windProjectile) m_windProjectile->GetTransform()->SetPosition({position, 0});
    SetGradient(*m_config->m_dissolveMaterial, position);
    SetGradient(*m_config->m_pigDissolveMaterial, position);
    for (const Ref<StickyComponent>& sticky : m_stickyBlocks) {
        // This expects a sweep from left to right. A block at x = 3 is passed over while the cloud
        // is at 2.9 and freed when it gets to 3. It stays in the list, so later steps can call
        // this again for the same block.
        if (sticky && sticky->GetTransform()->Position().x <= position.x)
            sticky->RemoveStickyState(sticky->GetSceneObject());
    }
}

// The blocks' wipe stays where the cloud left it; the pigs' goes back for their glass look.
void ChillingWindBooster::Finish() {
    for (const Ref<SceneObject>& overlay : m_spawnedBlockEffects) {
        Destroy(overlay);
    }
    for (const Ref<PigConverterComponent>& pig : m_pigsEffect) {
        // Completes the conversion that Freeze began, for those pigs that still exist.
        if (pig) pig->ConvertToGlassDone();
    }
    m_spawnedBlockEffects.clear();
    m_pigsEffect.clear();
    if (m_windProjectile) SceneObjectPool::Dispose(m_windProjectile->GetSceneObject());
    SetGradient(*m_config->m_pigDissolveMaterial, {});
    m_stickyBlocks.clear();
}
