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
    struct Tuning {
        DESCRIBED(Tuning)

        float m_radius = 0;
        // A speed, and its share by the distance from the centre in radii.
        float implosionForce = 100;
        Curve implosionCurve;
        float m_implosionPullDuration = 0.5f;
        // How long it holds them after the pull.
        float m_implosionDuration = 0.5f;
        // From straight up, toward the side that the bird was flying to.
        float m_explosionDirectionAngle = 100;
        // A speed, and how long it is kept up.
        float m_explosionForce = 100;
        float m_explosionDuration = 0.5f;
        float m_noDamageDuration = 1;
        Ref<SceneObject> burstParticle;
        float angeredParticleScaleBoosted = 2;
    };

    void Setup(std::vector<Ref<LevelObject>> levelObjects, const Tuning& tuning, bool isBirdAngered,
               bool isFlyingRight);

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

    std::vector<Ref<LevelObject>> m_attachedLevelObjects;
    Tuning m_tuning;
    bool m_flyingRight = true;
    bool m_isAngered = false;
    bool m_exploded = false;
};
