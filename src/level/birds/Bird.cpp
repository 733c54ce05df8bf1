/*
 * Takes a bird from Setup through its flight to its destruction. Release starts a routine that
 * moves the body along a precomputed path and then leaves it to physics, while OnFrame turns the
 * bird along m_currentDirection and OnFixedStep looks for ropes and clouds it passes through. A
 * solid hit arrives in OnCollisionEnterInternal, which ends the flight by clearing m_isFlying and
 * passes the hit to Strike. DestroyBird then plays the closing effect and removes the object.
 */
#include "level/birds/Bird.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/pools/SceneObjectPool.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/birds/animation/BirdAnimationController.h"
#include "level/birds/animation/BirdAnimationRandomizer.h"
#include "level/birds/animation/BirdAnimatorController.h"
#include "level/birds/animation/BirdAnimatorVariants.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/LevelObject.h"
#include "level/model/components/AffectedByBirdComponent.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/chains/ChainLinkComponent.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/damage/DamageResolutionComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/floating/CloudBlockComponent.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/pigs/Parachute.h"
#include "level/objects/smoke/SmokeCloudComponent.h"
#include "level/presentation/camera/CameraShake.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(Bird) {
    FIELDS(color, birdType, rb, col, damageMultiplierWhenInPersistence, m_aimLineMaterial, root, backForceWhenRopeHit,
           currentBirdCameraPosition, materialMultipliers);
    OPTIONAL_FIELDS(renderer, m_birdAnimation);
    STATE(m_isFlying, m_isFlyingRight, m_hasCollided, m_isAngered, m_performingAbility);
    INJECTS(m_camShake, m_fxManager, m_sceneObjectFactory, m_gameManager, m_gameDatabase, m_jointManager,
            m_gameParameters, m_chainManager, m_frogManager);
}

namespace {

constexpr float TurnRate = 16;
constexpr float LevellingTime = 0.5f;
constexpr float GrowingShare = 0.7f;
constexpr int MaxPassedObjects = 50;

void AnnounceHit() {
    EventManager::Send(SimpleEvent::BirdFirstHit);
    EventManager::Send(SimpleEvent::BirdHit);
}

} // namespace

const CoreLevelConfig& Bird::Config() const {
    return m_gameDatabase->Config();
}

bool Bird::BirdsNewAnimationsEnabled() const {
    return m_gameParameters->Data().CoreAnimationConfig.BirdsNewAnimationsEnabled;
}

// A bird that belongs to another checkpoint than the current one fails this test, so its late hits
// do no damage.
bool Bird::IsInValidGameState() const {
    const GameState state = m_gameManager->GameState();
    return m_checkpoint == m_gameManager->CurrentCheckpoint() &&
           (state == GameState::PlayerTurn || state == GameState::BirdAttack);
}

// The configured radius applies at BirdGlobalScale and grows with the bird: a radius of 0.5 at a
// global scale of 0.4 becomes 1 for a bird scaled to 0.8.
float Bird::BirdHitTestRadius() const {
    return Config().BirdHitTestRadius * GetTransform()->LocalScale().x / Config().BirdGlobalScale;
}

float Bird::GetMaterialMultiplier(BlockMaterial material) const {
    return materialMultipliers.Of(material == BlockMaterial::None ? BlockMaterial::Metal : material);
}

// Objects without a material, or with None, count as metal, so the multiplier lookup has a real
// material to work with.
BlockMaterial Bird::MaterialOf(const LevelObject& object) {
    const Ref<MaterialComponent> material = object.GetLevelComponent<MaterialComponent>();
    return material && material->BlockMaterial() != BlockMaterial::None ? material->BlockMaterial()
                                                                        : BlockMaterial::Metal;
}

Vector2 Bird::Position() const {
    return rb->Position();
}

Vector2 Bird::CurrentBirdCameraPosition() const {
    return currentBirdCameraPosition->GetTransform()->Position2D();
}

void Bird::OnEnable() {
    EventManager::AsObservable<Event_GameStateChanged>()
        .Subscribe(this, &Bird::OnGameStateChanged)
        .AddTo(m_eventListeners);
}

// The sign is multiplied onto the current scale, so a second call while flying left undoes the
// first.
void Bird::FlipIfNeeded() {
    const Vector3 scale = GetTransform()->LocalScale();
    GetTransform()->SetLocalScale({scale.x * (m_isFlyingRight ? 1 : -1), scale.y, scale.z});
}

void Bird::OnDisable() {
    m_eventListeners.Clear();
}

void Bird::OnGameStateChanged(const Event_GameStateChanged& change) {
    // A game that ends out of the paused state leaves the bird in place.
    if ((change.newState == GameState::GameOver || change.newState == GameState::Win) &&
        change.oldState != GameState::Paused)
        DestroyBird();
}

void Bird::Setup() {
    // Must come first: it can swap the renderer, and the body scale stored next has to be that of
    // the renderer in use.
    ChooseAnimationVariant();
    m_startBodyScale = renderer->GetTransform()->LocalScale();
    GetTransform()->SetLocalScale(Vector3(Config().BirdGlobalScale));
    col = GetComponent<Collider>();
    m_circleCollider = col.As<CircleCollider>();
    if (m_circleCollider) m_circleCollider->SetRadius(Config().BirdColliderRadius);
    // Gravity and mass are remembered here because StartFlying puts them back before every flight.
    m_originalGravityScale = rb->GravityScale();
    m_originalMass = rb->Mass();
    rb->SetContinuous(true);
}

void Bird::ChooseAnimationVariant() {
    const Ref<BirdAnimatorVariants> variants = GetComponentInChildren<BirdAnimatorVariants>();
    // Birds without variants keep the renderer and animation they were set up with, and their
    // randomizers too.
    if (!variants) return;
    const auto& chosen = variants->GetVariantConfig(BirdsNewAnimationsEnabled());
    renderer = m_birdAnimation = chosen.BirdAnimation();
    if (const auto controller = GetComponent<BirdAnimatorController>()) controller->SetAnimator(chosen.GetAnimator());
    variants->Apply(chosen);
    // The choice is made once, so the component has no further use after it has been applied.
    Destroy(variants);

    if (BirdsNewAnimationsEnabled()) return;
    for (const auto& randomizer : GetComponents<BirdAnimationRandomizer>()) {
        Destroy(randomizer);
    }
}

void Bird::Lock() {
    m_locked = true;
    Halt();
}

// A static body no longer moves and a disabled collider reports no more hits. StartFlying reverses
// both.
void Bird::Halt() {
    rb->SetType(BodyType::Static);
    col->SetEnabled(false);
}

// Draws the waiting bird in front and gives its body the first flight scale;
// PrepareBirdBeforeRelease lowers the order again, and Release eases the scale over to the second
// one.
void Bird::PrepareBird() {
    renderer->SetSortingOrder(1);
    renderer->GetTransform()->SetLocalScale(m_startBodyScale * Config().BirdScaleMultiplierDuringFlyX);
}

void Bird::PrepareBirdBeforeRelease() {
    renderer->SetSortingOrder(0);
    renderer->GetSceneObject()->SetLayer("Bird");
}

void Bird::StopSimulation(Vector2 targetPosition) {
    rb->SetPosition(targetPosition);
    Halt();
}

void Bird::Release(const FlightPath& flightPath, float simulatedDuration) {
    m_timeReleased = Time::Now();
    Tween::Scale(renderer, m_startBodyScale * Config().BirdScaleMultiplierDuringFlyY, simulatedDuration)
        .Ease(Ease::Cubic::InOut);
    StartFlying();
    StartRoutine(FlightRoutine(flightPath));
}

void Bird::StartFlying() {
    m_timeReleased = Time::Now();
    col->SetTrigger(true);
    col->SetEnabled(true);
    m_hasCollided = false;
    m_locked = false;
    m_isFlying = true;
    rb->SetType(BodyType::Dynamic);
    rb->SetGravityScale(m_originalGravityScale);
    rb->SetMass(m_originalMass);

    // The trail is borrowed from a pool and has to go back through ReturnFlightParticle before the
    // bird is destroyed, or it would go down with its parent.
    m_birdFlightParticle = SceneObjectPool::New(m_gameDatabase->Assets().BirdFlightParticle);
    m_birdFlightParticle->GetTransform()->SetParent(GetTransform(), Keep::Local);
}

Routine Bird::FlightRoutine(FlightPath path) {
    const float pathTime = path.empty() ? 0 : path.back().SimulationTime;
    // Paths longer than the allowed duration are played faster: 6 seconds of path with a maximum
    // of 4 give a factor of 1.5. Shorter ones keep their pace, and the inner floor of 1 rules out
    // a division by zero.
    const float speedFactor = std::max(pathTime / std::max(Config().BirdMaxFlightDuration, 1.f), 1.f);
    Vector2 displacement{0};
    std::size_t index = 0;

    // As time stays below the last frame's time, the search below stops before index + 1 can run
    // past the end. An empty path has a duration of 0 and skips the loop.
    for (float time = 0; m_isFlying && !m_isDeflected && time < pathTime; time += Time::FixedDelta() * speedFactor) {
        // A loop rather than a single step, since a sped-up flight can pass several frames at once
        // and each bounce among them should be heard.
        for (; path[index + 1].SimulationTime <= time; ++index) {
            if (path[index].Colliding == AimLineSimulationFrame::CollisionReport::Bounce)
                PlayBirdVOSound("collision_vo");
        }
        const AimLineSimulationFrame& from = path[index];
        const AimLineSimulationFrame& to = path[index + 1];
        // Between frames at 1.0 and 1.2 seconds, a time of 1.05 lies a quarter of the way along.
        const Vector2 position =
            Math::Lerp(from.Position, to.Position, Math::InverseLerp(from.SimulationTime, to.SimulationTime, time));
        // Taken from the path, because the body is placed by position here and its velocity need
        // not show the direction.
        m_currentDirection = to.Position - from.Position;
        displacement = position - rb->Position();
        rb->MovePosition(position);
        co_await FixedStep();
    }

    // Hands over to physics without a jerk: a last step of 0.2 units in 0.02 seconds becomes a
    // velocity of 10. After a hit or a deflection the body already has a velocity of its own,
    // which must not be overwritten.
    if (!m_hasCollided && !m_isDeflected) rb->SetVelocity(displacement / Time::FixedDelta());
    // Keeps the direction current for OnFrame until a hit clears m_isFlying.
    while (m_isFlying) {
        m_currentDirection = rb->Velocity();
        co_await FixedStep();
    }
}

// The flag stops the path from moving the body any further. Clearing the velocity first lets the
// impulse alone decide the new course.
void Bird::Deflect(Vector2 impulse) {
    m_isDeflected = true;
    rb->SetVelocity(Vector2(0));
    rb->AddImpulse(impulse);
}

void Bird::OnFrame() {
    if (!m_isFlying) return;
    m_isFlyingRight = m_currentDirection.x > 0;
    // Flying left mirrors the image, so the direction is mirrored as well: (-3, 1) becomes (3,
    // -1), a tilt of about -18 degrees instead of 162, which would turn the bird upside down.
    const float facing = m_isFlyingRight ? 1 : -1;
    m_birdAnimation->Player().SetScale({facing, 1});
    RotateTowardsDirection(m_currentDirection * facing);
}

void Bird::RotateTowardsDirection(Vector2 direction) {
    // Closes a share of the remaining angle each time: at 0.02 seconds per frame that is 0.02 *
    // 16, or 32 percent, so the turn is quick at first and then eases off.
    rb->SetRotation(Math::LerpAngle(rb->Rotation(), Math::AngleOf(direction), Time::Delta() * TurnRate));
}

Routine Bird::ResetRotationAfterFly() {
    for (float elapsed = 0; elapsed < LevellingTime; elapsed += Time::Delta()) {
        RotateTowardsDirection(VectorRight);
        co_await NextFrame();
    }
}

void Bird::ReturnFlightParticle() {
    // The member is emptied before the trail is returned, so a second call does nothing. Both the
    // collision and DestroyBird call this.
    if (const Ref<SceneObject> trail = std::exchange(m_birdFlightParticle, nullptr)) SceneObjectPool::Dispose(trail);
}

void Bird::OnFixedStep() {
    if (m_gameManager->GameState() == GameState::BirdAttack) {
        Simulate(Time::FixedDelta(), static_cast<float>(Time::Now() - m_timeReleased));
    }
    if (m_isFlying) CheckNotCollidingObjects();
}

bool Bird::Simulate(float, float) {
    return !m_hasCollided;
}

// Ropes and cloud blocks are found by an overlap query instead of a collision, and neither ends
// the flight: the bird breaks them and flies on.
void Bird::CheckNotCollidingObjects() {
    const LayerMask passable{"Rope", "OnlyBlockCollision"};
    Physics::OverlapCircle(Position(), m_circleCollider->Radius(), passable, MaxPassedObjects, m_notCollidingResults);
    for (const Ref<Collider>& collider : m_notCollidingResults) {
        const Ref<LevelObject> object = collider->GetComponent<LevelObject>();
        if (!object) continue;
        if (collider->GetSceneObject()->Layer() == "Rope") {
            CutRope(*object);
        } else if (object->HasLevelComponent<CloudBlockComponent>()) {
            AnnounceHit();
            BurstCloudBlock(*object);
        }
    }
}

void Bird::CutRope(LevelObject& link) {
    const Ref<DamageComponent> damage = link.GetLevelComponent<DamageComponent>();
    // Links that are not to be damaged are left before any hit is announced, so they cause neither
    // events nor a push.
    if (!link.HasLevelComponent<ChainLinkComponent>() || !damage || damage->Indestructible() ||
        damage->NoDamageFlag() || damage->SkipDamage())
        return;
    AnnounceHit();
    // Pushes against the flight direction. Normalizing makes the force equal for slow and fast
    // birds.
    rb->AddForce(-Math::Normalized(rb->Velocity()) * backForceWhenRopeHit);
    link.GetLevelComponent<DestroyComponent>()->DestroyObject();
}

void Bird::BurstCloudBlock(LevelObject& cloud) const {
    // A cloud held by a locked chain stays until the chain is opened.
    if (!m_chainManager->IsAttachedToLockedChain(&cloud)) cloud.GetLevelComponent<DestroyComponent>()->DestroyObject();
}

void Bird::HandleCloudElements(const std::vector<Ref<Collider>>& colliders) const {
    for (const Ref<LevelObject>& object : LevelObjectsOf(colliders)) {
        // An object with both components is treated as smoke.
        if (const auto smoke = object->GetLevelComponent<SmokeCloudComponent>()) {
            smoke->Remove();
        } else if (object->HasLevelComponent<CloudBlockComponent>()) {
            BurstCloudBlock(*object);
        }
    }
}

// Null colliders and those without a level object are dropped. An object that owns two of the
// colliders is listed twice.
std::vector<Ref<LevelObject>> Bird::LevelObjectsOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<Ref<LevelObject>> objects;
    for (const Ref<Collider>& collider : colliders) {
        if (const Ref<LevelObject> object = collider ? collider->GetComponent<LevelObject>() : nullptr)
            objects.push_back(object);
    }
    return objects;
}

void Bird::TellAffected(const std::vector<Ref<LevelObject>>& objects) {
    for (const Ref<LevelObject>& object : objects) {
        if (const auto affected = object->GetLevelComponent<AffectedByBirdComponent>()) affected->AffectedByBird();
    }
}

void Bird::OnCollisionEnterInternal(const Ref<Collider>& other) {
    const LayerMask ignored{"Sky", "KillZone", "SmokeCloud", "PhantomTerrain"};
    // These layers leave no trace: no hit is announced and the flight goes on.
    if (!other || ignored.Contains(other->GetSceneObject()->Layer())) return;
    // The parachute deals with the bird itself, and this does not count as the bird's first
    // collision.
    if (const Ref<Parachute> parachute = other->GetComponent<Parachute>()) return parachute->OnBirdCollision();

    // Tested before the flag is set, so further collisions in the same flight are not announced
    // from here.
    if (!m_hasCollided) AnnounceHit();
    m_hasCollided = true;
    const Ref<LevelObject> levelObject = other->GetComponentInParent<LevelObject>();
    // Such objects count as hit, but the bird is neither stopped nor made to strike them here.
    if (levelObject && levelObject->HasLevelComponent<DamageResolutionComponent>()) return;

    // Cleared before the levelling starts, since OnFrame would otherwise keep turning the bird
    // towards its flight direction and work against it.
    m_isFlying = false;
    StartRoutine(ResetRotationAfterFly());
    ReturnFlightParticle();
    // Outside the player's turn or the attack the flight still ends, but nothing is damaged.
    if (!IsInValidGameState()) return;
    Strike(*other, levelObject);
    PlayImpactAnimation();
}

// Adds up all contacts of the other collider into one impulse and one direction. Normals of (0, 1)
// and (1, 0) give about (0.71, 0.71); opposite ones cancel out.
void Bird::Strike(const Collider& other, const Ref<LevelObject>& levelObject) {
    Vector2 normal{0};
    float impulse = 0;
    for (const Collision& contact : other.Contacts()) {
        impulse += contact.TotalImpulse();
        for (const ContactPoint& point : contact.points) {
            normal += point.normal;
        }
    }
    normal = Math::Normalized(normal);

    const Ref<DamageComponent> damage = levelObject ? levelObject->GetLevelComponent<DamageComponent>() : nullptr;
    if (!damage) return OnHitOther(*other.GetSceneObject(), normal, impulse);
    if (damage->IsDestroyed()) return;
    // A breakable chain link goes at any impulse, without a damage calculation; an indestructible
    // one is handled like other targets.
    if (levelObject->HasLevelComponent<ChainLinkComponent>() && !damage->Indestructible()) {
        levelObject->GetLevelComponent<DestroyComponent>()->DestroyObject();
    } else {
        OnHitDestroyable(*levelObject, normal, impulse);
    }
}

void Bird::OnHitDestroyable(LevelObject& target, Vector2 normal, float normalImpulse) {
    HandleBirdPersistenceDamage(target, normal, normalImpulse);
    DestroyBird();
}

void Bird::HandleBirdPersistenceDamage(LevelObject& target, Vector2 normal, float normalImpulse) {
    // A touch below the threshold does no damage, yet OnHitDestroyable still destroys the bird
    // afterwards.
    if (normalImpulse < Config().BlockCollisionImpulseThreshold) return;
    // The factors multiply: an impulse worth 40 damage, a persistence multiplier of 0.5 and a
    // material multiplier of 3 give 60.
    const float damage = m_gameDatabase->ImpulseToDamage(normalImpulse) * damageMultiplierWhenInPersistence;
    target.GetLevelComponent<DamageComponent>()->GiveDamage(nullptr, damage * GetMaterialMultiplier(MaterialOf(target)),
                                                            {normal, 0});
}

void Bird::ShakeCamera(CameraShake& camera) {
    constexpr float Duration = 0.25f;
    constexpr float Strength = 0.7f;
    constexpr float Decay = 0.8f;
    camera.Shake(Duration, Strength, Decay);
}

void Bird::PlayImpactAnimation() {
    EventManager::Send(Event_AnimationTrigger(this, BirdAnimationController::Impact, "Impact"));
}

// Ability, anger and trail end at once, even when a delay keeps the bird itself around for longer.
void Bird::DestroyBird(float delay) {
    m_performingAbility = false;
    m_isAngered = false;
    ReturnFlightParticle();
    StartRoutine(DestroyRoutine(delay));
}

Routine Bird::DestroyRoutine(float delay) {
    if (delay > 0) {
        EventManager::Send(Event_AnimationTrigger(this, BirdAnimatorController::SadTrigger, "SadTrigger"));
        PlayImpactAnimation();
        co_await Seconds(delay);
    }
    // Comes after the delay, so until then the body keeps moving and colliding.
    Halt();
    // Runs from 1 and is multiplied by the global scale set in Setup, so it begins without a jump:
    // a global scale of 0.5 and an effect scale of 1.4 grow the bird from 0.5 to 0.7.
    co_await Tween::Value(
        this, 1, Config().BirdDestroyEffectScale, Config().BirdDestroyEffectDuration,
        [this](float scale) { GetTransform()->SetLocalScale(Vector3(scale * Config().BirdGlobalScale)); });
    // Called while the scene object still exists, so the bird's components can still be used
    // there.
    OnDestroyBird();
    Destroy(GetSceneObject());
}

void Bird::ActivateGrumbleMeterAbility() {
    m_isAngered = true;
    StartRoutine(BirdRescale());
}

Routine Bird::BirdRescale() {
    PlayBirdVOSound("activate_anger_vo");
    const float time = Config().GrumbleMeterBirdScalingTime;
    root->GetTransform()->SetLocalScale(Vector3(1));
    co_await Tween::Scale(root, Config().GrumbleMeterBirdOverscale, time * GrowingShare);
    co_await Tween::Scale(root, Config().GrumbleMeterBirdScale, time * (1 - GrowingShare));
}

void Bird::PlayBirdVOSound(const std::string& eventId, float delay) {
    // A bird without an audio ID stays silent.
    if (GetBirdAudioID().empty()) return;
    // An ID of "x" and the event "ability_vo" make "x_ability_vo", so the sound events have to
    // follow this naming.
    AudioWrapper::Instance().PostEvent(GetBirdAudioID() + "_" + eventId, GetSceneObject(), delay);
    if (eventId == "collision_vo") AudioWrapper::Instance().PostEvent("util_cha_suspend_launch", GetSceneObject());
}

void Bird::PlayBirdAbilitySound(bool preSfx) {
    if (GetBirdAudioID().empty()) return;
    // The sound before the ability is played by itself; voice and effect follow in a separate
    // call, with their angry versions while m_isAngered is set.
    if (preSfx) return PlayBirdVOSound("ability_pre_sfx");
    PlayBirdVOSound(m_isAngered ? "ability_anger_vo" : "ability_vo");
    AudioWrapper::Instance().PostEvent("util_cha_suspend_launch", GetSceneObject());
    PlayBirdVOSound(m_isAngered ? "ability_anger_sfx" : "ability_sfx");
}
