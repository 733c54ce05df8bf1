#pragma once

#include "engine/physics/Physics.h"

#include "engine/base/Curve.h"
#include "engine/scene/Behaviour.h"

class Bird;
class LevelObject;

// A bird's round blast. It damages and pushes all within reach that the ground does not shelter. The curves give the
// share that is left at each fraction of a radius.
class ContactExplosion : public Behaviour {
    DESCRIBED(ContactExplosion, Behaviour)

public:
    struct Result {
        std::vector<Ref<LevelObject>> reached;
        std::vector<Ref<LevelObject>> damaged;
    };

    Result DoExplosion(Vector2 position, const Bird& bird);
    // An angered bird's blast is wider and pushes harder, for the same damage.
    void SetGrumbleBirdValues();

    float ParticleScale() const { return particleScale; }
    float ForceRadius() const { return forceRadius; }
    float DamageRadius() const { return damageRadius; }

private:
    float force = 0;
    float forceRadius = 0;
    Curve forceCurve;
    float damage = 0;
    float damageRadius = 0;
    Curve damageCurve;
    float particleScale = 1;
    float forceBoosted = 30;
    float damageRadiusBoosted = 30;
    float forceRadiusBoosted = 30;
    float particleScaleBoosted = 2;
    // Filled anew by each blast.
    Physics::ColliderList m_colliderResults;
    Physics::HitList m_raycastIsBehindResults;
};
