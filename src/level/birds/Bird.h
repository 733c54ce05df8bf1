#pragma once

#include <optional>
#include <string>

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "level/birds/flight/AimLineSimulationFrame.h"
#include "level/model/BirdType.h"
#include "level/model/BlockColor.h"
#include "level/model/data/MaterialMultiplier.h"

class Camera;
class CameraShake;
class ChainManager;
class Checkpoint;
class CircleCollider;
class CoreGameParameters;
class FXManager;
class FrogManager;
class GameDatabase;
class GameManager;
class JointManager;
class LevelObject;
class Material;
class PostProcessingStack;
class Renderer;
class RigRenderer;
class SceneObjectFactory;
struct CoreLevelConfig;
struct Event_GameStateChanged;

// Whatever is shot from the sling. It replays the flight that was simulated while the player aimed, then flies on under
// physics. Its collider is a trigger throughout, so it pushes nothing: the first contact ends the flight and calls one
// of the two hit hooks, where each kind of bird has its ability.
class Bird : public Behaviour, public IContactListener {
    DESCRIBED(Bird, Behaviour)

public:
    // Once, right after it is made.
    virtual void Setup();
    // Holds it still and out of reach, on the cart or in the sling.
    void Lock();
    void PrepareBird();
    void PrepareBirdBeforeRelease();
    // Holds it at the point that it is pulled to.
    void StopSimulation(Vector2 targetPosition);
    virtual void Release(const FlightPath& flightPath, float simulatedDuration);
    virtual void ActivateGrumbleMeterAbility();
    // Takes it off its simulated path, and sends it on with that impulse alone.
    void Deflect(Vector2 impulse);
    void DestroyBird(float delay = 0);
    virtual void ApplyDestructionEffect(PostProcessingStack& /*stack*/, const Camera& /*camera*/) {}

    // A straight band that its ability sweeps, from where it touches.
    struct Reach {
        Vector2 from;
        Vector2 to;
        float width;
    };
    // What the aim line shows of the ability, for a first touch at that point; none where it cannot be told ahead.
    virtual std::optional<Reach> AbilityReach(Vector2 /*touch*/, bool /*flyingRight*/) const { return std::nullopt; }

    virtual std::string GetBirdAudioID() const { return {}; }
    void PlayBirdVOSound(const std::string& eventId, float delay = 0);
    virtual void PlayBirdAbilitySound(bool preSfx = false);

    // The jolt of every ability.
    static void ShakeCamera(CameraShake& camera);

    // To a bird, what has no material is metal.
    static BlockMaterial MaterialOf(const LevelObject& object);
    float GetMaterialMultiplier(BlockMaterial material) const;
    // The radius of the circle that stands for it in a simulated flight.
    float BirdHitTestRadius() const;
    bool BirdsNewAnimationsEnabled() const;
    bool IsInValidGameState() const;

    virtual bool CompletedTurn() const { return m_hasCollided; }
    bool HasCollided() const { return m_hasCollided; }
    bool Locked() const { return m_locked; }
    bool IsAngered() const { return m_isAngered; }
    bool IsFlying() const { return m_isFlying; }
    bool IsFlyingRight() const { return m_isFlyingRight; }
    // Mirrors the bird's own scale when it flies left.
    void FlipIfNeeded();
    bool IsPerformingAbility() const { return m_performingAbility; }
    float OriginalGravityScale() const { return m_originalGravityScale; }
    float OriginalMass() const { return m_originalMass; }
    // The one that was being played when it was shot.
    Ref<Checkpoint> GetCheckpoint() const { return m_checkpoint; }
    void SetCheckpoint(Ref<Checkpoint> checkpoint) { m_checkpoint = std::move(checkpoint); }

    Vector2 Position() const;
    // Of any length.
    Vector2 FlightDirection() const { return m_currentDirection; }
    Ref<Renderer> GetRenderer() const { return renderer; }
    Ref<Material> AimLineMaterial() const { return m_aimLineMaterial; }
    Vector2 CurrentBirdCameraPosition() const;

    BlockColor color = BlockColor::None;
    BirdType birdType = BirdType::None;
    Ref<PhysicsBody> rb;
    Ref<Collider> col;

protected:
    // The normal and the impulse are those of the contacts that the other collider rests on.
    virtual void OnHitOther(SceneObject& /*other*/, Vector2 /*normal*/, float /*normalImpulse*/) {}
    virtual void OnHitDestroyable(LevelObject& target, Vector2 normal, float normalImpulse);
    virtual void OnDestroyBird() {}
    // Every fixed step of the bird attack, with the time since the release. False once its flight is over.
    virtual bool Simulate(float deltaTime, float timeSinceRelease);

    void OnFrame() override;
    const CoreLevelConfig& Config() const;
    void RotateTowardsDirection(Vector2 direction);
    // Cuts the ropes and bursts the cloud blocks that it is passing through.
    void CheckNotCollidingObjects();
    // Clears the smoke and the cloud blocks among these.
    void HandleCloudElements(const std::vector<Ref<Collider>>& colliders) const;
    static LayerMask CloudLayers() { return {"SmokeCloud", "OnlyBlockCollision"}; }
    // Those that sit on the colliders' own objects.
    static std::vector<Ref<LevelObject>> LevelObjectsOf(const std::vector<Ref<Collider>>& colliders);
    static void TellAffected(const std::vector<Ref<LevelObject>>& objects);
    // Makes it static and untouchable.
    void Halt();
    void PlayImpactAnimation();

    Inject<CameraShake> m_camShake;
    Inject<FXManager> m_fxManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<GameManager> m_gameManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<JointManager> m_jointManager;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<ChainManager> m_chainManager;
    Inject<FrogManager> m_frogManager;

    bool m_performingAbility = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnContactBegin(const Collision& collision) override { OnCollisionEnterInternal(collision.other); }
    void OnTriggerEnter(const Collision& collision) override { OnCollisionEnterInternal(collision.other); }
    void OnGameStateChanged(const Event_GameStateChanged& change);

    void ChooseAnimationVariant();
    void StartFlying();
    Routine FlightRoutine(FlightPath path);
    Routine ResetRotationAfterFly();
    void ReturnFlightParticle();

    void OnCollisionEnterInternal(const Ref<Collider>& other);
    void Strike(const Collider& other, const Ref<LevelObject>& levelObject);
    void HandleBirdPersistenceDamage(LevelObject& target, Vector2 normal, float normalImpulse);
    void CutRope(LevelObject& link);
    void BurstCloudBlock(LevelObject& cloud) const;

    Routine DestroyRoutine(float delay);
    Routine BirdRescale();

    float damageMultiplierWhenInPersistence = 1;
    Ref<Material> m_aimLineMaterial;
    Ref<Renderer> renderer;
    // What grows when it is angered.
    Ref<SceneObject> root;
    float backForceWhenRopeHit = 50;
    Ref<SceneObject> currentBirdCameraPosition;
    MaterialMultiplier materialMultipliers;
    Ref<RigRenderer> m_birdAnimation;

    SubscriptionBag m_eventListeners;
    Ref<Checkpoint> m_checkpoint;
    Ref<SceneObject> m_birdFlightParticle;
    // Game time of the release.
    double m_timeReleased = 0;
    Ref<CircleCollider> m_circleCollider;
    // The ropes and cloud blocks that it is passing through.
    Physics::ColliderList m_notCollidingResults;
    Vector3 m_startBodyScale{1};
    Vector2 m_currentDirection{0};
    float m_originalGravityScale = 1;
    float m_originalMass = 1;
    bool m_isFlying = false;
    bool m_isDeflected = false;
    bool m_isFlyingRight = true;
    bool m_hasCollided = false;
    bool m_locked = false;
    bool m_isAngered = false;
};
