#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "level/birds/Bird.h"
#include "level/birds/flight/AimLineSimulationFrame.h"
#include "level/model/data/MaterialMultiplier.h"

class Animator;
class Collider;
class ContactExplosion;
class LevelObject;
class TrailRenderer;

// A bird that stops dead at its first touch, winds up, and dashes in a fixed direction. A point runs along a beam at
// the dash's speed, and what it sweeps is damaged and thrown forward and aside, each thing once.
class BirdDash : public Bird {
    DESCRIBED(BirdDash, Bird)

public:
    static constexpr int Special = ParameterId("Special");
    static constexpr int SpecialMirrored = ParameterId("Special_mirrored");

    void Setup() override;
    void Release(const FlightPath& flightPath, float simulatedDuration) override;
    void ActivateGrumbleMeterAbility() override;
    bool CompletedTurn() const override;
    // The beam as it stands, so an angered bird shows its longer one.
    std::optional<Reach> AbilityReach(Vector2 touch, bool flyingRight) const override;

    // The wind-up animation calls this when the dash is to begin.
    void AnimationTrigger() { m_animationTrigger = true; }
    // The dash without its wind-up.
    void TriggerAbility() { StartRoutine(AreaPunchRoutine()); }

private:
    // One dash's beam, and what it has met so far.
    struct Beam {
        Vector2 start;
        Vector2 end;
        bool pushingInGround = false;
        OrderedSet<Ref<LevelObject>> pushed = {};
        OrderedSet<Ref<LevelObject>> damaged = {};
    };

    // The dash runs in its own routines.
    bool Simulate(float, float) override { return true; }
    void OnHitOther(SceneObject&, Vector2, float) override { HandleCollision(); }
    void OnHitDestroyable(LevelObject&, Vector2, float) override { HandleCollision(); }
    void HandleCollision();
    void ActiveFreezeTime();
    float CalculatedPunchAngle() const { return PunchAngle(IsFlyingRight()); }
    float PunchAngle(bool flyingRight) const { return flyingRight ? punchAngle : 180 - punchAngle; }
    float GetMaterialForceMultiplier(BlockMaterial material) const { return materialForceMultipliers.Of(material); }

    Routine FreezeTime();
    Routine AreaPunchRoutine();
    void LaunchBody();
    Routine StopAtGround(Vector2 start);
    std::optional<CastHit> GroundTheBeamEndsIn(Vector2 start, Vector2 direction) const;
    void Sweep(Beam& beam, Vector2 from, Vector2 to);
    std::vector<Ref<Collider>> GetCollisions(Vector2 from, Vector2 to, LayerMask layers) const;
    std::vector<Ref<LevelObject>> Unsheltered(const std::vector<Ref<Collider>>& colliders, Vector2 seenFrom);
    void HandleTemporaryCCD(const std::vector<Ref<Collider>>& colliders) const;
    void HandleForce(Beam& beam, const Ref<LevelObject>& object) const;
    void HandleDamage(Beam& beam, const Ref<LevelObject>& object, Vector2 position);

    // Counter-clockwise from the right, for a bird that flies to the right.
    float punchAngle = 0.3f;
    float boostSpeed = 25;
    float punchedBlockForce = 1;
    Ref<ContactExplosion> explosion;
    // Only for an angered bird.
    Ref<SceneObject> hitParticle;
    bool playHitParticles = false;
    Ref<TrailRenderer> trail;
    float areaPunchDistance = 0;
    float areaPunchWidth = 0;
    // The width of the band that the beam pushes, as level designers see it; the sweep pushes as wide as it damages.
    float areaPunchWidthForce = 0;
    float areaPunchDamage = 0;
    // The top speed of what is thrown by a beam that reaches the ground.
    float clampPunchedVelocity = 10;
    float temporaryCCDDuration = 1;
    float areaPunchForceDownToSideRatio = 1;
    MaterialMultiplier materialForceMultipliers;
    float boostSpeedBoosted = 2;
    float punchedBlockForceBoosted = 100;
    float areaPunchDistanceBoosted = 12;
    float areaPunchWidthBoosted = 3.5f;
    float areaPunchWidthForceBoosted = 5;
    float areaPunchDamageBoosted = 0;
    Ref<Animator> animator;
    Ref<SceneObject> m_landingDust;

    bool m_specialActivated = false;
    bool m_animationTrigger = false;
    // boostSpeed, or boostSpeedBoosted once angered.
    float m_finalBoostSpeed = 0;
    std::optional<double> m_lastCollided;
    // The rays of the sheltered test, kept so that a sweep step allocates none.
    Physics::HitList m_isBehindResult;
    Vector2 m_punchDirection{0};
};

class Flick : public BirdDash {
    DESCRIBED(Flick, BirdDash)

public:
    std::string GetBirdAudioID() const override { return "cha_flick"; }
};

class Quist : public BirdDash {
    DESCRIBED(Quist, BirdDash)

public:
    std::string GetBirdAudioID() const override { return "cha_quist"; }
};
