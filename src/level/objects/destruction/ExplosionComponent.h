#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/physics/Physics.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class ChainManager;
class Collider;
class FXManager;
class FrogManager;

// Makes its object blow up when it is destroyed, damaging and pushing all around it that no ground shelters.
class ExplosionComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(ExplosionComponent, LevelObjectComponent)

public:
    void DoExplosion(Vector2 position);
    // The damage factor against a material.
    float GetMaterial(BlockMaterial material) const;

    void OnDestroyed() override;
    void OnKilled() override;

private:
    void Blast(const Collider& collider, Vector2 position, bool groundIsNear);

    float force = 0;
    float forceRadius = 0;
    Curve forceCurve;
    float damage = 0;
    float damageRadius = 0;
    Curve damageCurve;
    Ref<SceneObject> particle;
    float glassMultiplier = 0;
    float woodMultiplier = 0;
    float metalMultiplier = 0;
    float jellyMultiplier = 0;
    Inject<FXManager> m_fxManager;
    Inject<FrogManager> m_frogManager;
    Inject<ChainManager> m_chainManager;
    // Filled anew by each blast; kept so that a blast allocates nothing.
    Physics::ColliderList m_colliderResults;
    Physics::HitList m_raycastIsBehindResults;
};
