#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/birds/Bird.h"

class CobbInfluenceVisuals;
class ContactExplosion;
class LevelObject;
class TrailRenderer;

// The bird that punches what it hits, rebounds toward the camera, and dives onto the best target nearby, until it has
// used up its punches. After landing on the ground it goes for a target near the spot, if there is one.
class Cobb : public Bird {
    DESCRIBED(Cobb, Bird)

public:
    std::string GetBirdAudioID() const override { return "cha_cobb"; }
    bool CompletedTurn() const override { return m_hitCount >= maxBounces; }
    void Setup() override;
    void ActivateGrumbleMeterAbility() override;

private:
    void OnDestroyBird() override;
    void OnHitDestroyable(LevelObject& target, Vector2 normal, float normalImpulse) override;
    void OnHitOther(SceneObject& other, Vector2 normal, float normalImpulse) override;

    void HandleHit(const Ref<LevelObject>& target, Vector2 normal);
    void DoDamage(const LevelObject& target, Vector2 normal);
    void UpdateFirstHitPosition();
    void CompleteAbility();

    Ref<LevelObject> GetClosestDestroyable(Vector2 hitPosition, bool isFirstHit = false) const;
    // Replaces a target that is gone. Without another, the ability is over.
    bool KeepTarget(Ref<LevelObject>& target, Vector2 hitPosition);
    void StartTargetingRoutine(Vector2 normal, Vector2 hitPosition);
    Routine TargetingRoutine(Vector2 normal, Vector2 hitPosition);
    Routine HandleRebouncing(Vector2 normal);
    Routine HandleReachTarget(Vector2 hitPosition);
    Vector2 CalculateNormal() const;
    void Zoom(float from, float to, float progress);
    Routine InfluenceHighlightRoutine();

    // A speed, and the most that it may be: away from a hit, and then toward the next.
    float bounceBackAcceleration = 10;
    float maxBounceBackTargetVelocity = 10;
    float rebounceAccelaration = 40;
    float maxRebounceTargetVelocity = 10;
    float rebounceDistance = 4;
    float bounceAngleRandom = 50;
    int maxBounces = 3;
    int maxBouncesBoosted = 9;
    float punchDamage = 4;
    float punchDamageBoosted = 12;
    // Of the area around its first hit in which it prefers its targets.
    float radiusEffect = 4;
    Curve zoomScaleCurve;
    float zoomScaleValue = 3;
    Ref<ContactExplosion> explosion;
    Ref<SceneObject> hitParticles;
    Ref<SceneObject> hitParticlesAngered;
    Ref<TrailRenderer> trail;
    Ref<TrailRenderer> trailAngered;
    Ref<CobbInfluenceVisuals> m_influenceVisuals;

    OrderedSet<Ref<LevelObject>> m_ignoredTargets;
    Ref<LevelObject> m_currentTarget;
    Ref<LevelObject> m_nextTarget;
    std::optional<Vector2> m_firstHitPos;
    bool m_hasLanded = false;
    RoutineHandle m_bounceRoutine;
    float m_birdStartScale = 0;
    int m_hitCount = 0;
};
