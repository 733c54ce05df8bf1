#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/flow/IGameManager.h"

class CameraShake;
class ChainManager;
class Collider;
class FXManager;
class GameDatabase;
class LevelObject;
class PhysicsBody;

// Tansy's bubble. It pulls what it has caught toward its centre, holds it, and bursts, blowing all of it one way. The
// turn waits for that.
class Bubble : public Behaviour, public IGameStateDependency {
    DESCRIBED(Bubble, Behaviour)

public:
    // The list is kept as it is given. The snap time is how long it holds them after the pull.
    void Setup(std::vector<Ref<LevelObject>> levelObjects, float explosionForce, float explosionDuration,
               float explosionDirectionAngle, float implosionPullDuration, float implosionForce, float implosionRadius,
               float implosionSnapTime, const Curve& implosionCurve, Ref<SceneObject> burstParticle,
               float angeredParticleScaleBoost, float noDamageDuration, bool isBirdAngered, bool isFlyingRight);

    bool IsDone() const override { return m_exploded; }
    // Also true when nothing is left in it.
    bool Exploded() const;

private:
    bool AllBlocksDestroyed() const { return Bodies().empty(); }
    float CalculateImplosionFactor(float distance) const;
    void Catch(const LevelObject& object) const;
    static void AddSmokeTrigger(const Collider& source);
    std::vector<Ref<PhysicsBody>> Bodies() const;

    Routine Worker();
    void BlowOut(const LevelObject& object) const;
    static Routine MoveObject(float duration, Ref<PhysicsBody> body, Vector2 velocity);
    void Burst();

    Inject<FXManager> m_fxManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<CameraShake> m_camShake;
    Inject<ChainManager> m_chainManager;

    bool m_exploded = false;
    std::vector<Ref<LevelObject>> m_attachedLevelObjects;
    float m_implosionRadius = 0;
    // Speeds: of the pull, by the share that the curve gives at a distance in radii, and of the blow-out.
    float m_implosionForce = 0;
    float m_explosionForce = 0;
    // From straight up, toward the side that the bird was flying to.
    float m_explosionDirectionAngle = 0;
    float m_implosionDuration = 0;
    float m_implosionPullDuration = 0;
    bool m_flyingRight = true;
    Curve m_implosionCurve;
    Ref<SceneObject> m_bubbleBurstParticle;
    float m_angeredBubbleParticleScaleBoost = 1;
    bool m_isAngered = false;
    float m_noDamageDuration = 0;
    float m_explosionDuration = 0;
};
