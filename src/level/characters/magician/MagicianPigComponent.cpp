/*
 * Makes a pig vanish once, when its damage reaches a given stage, and reappear somewhere else.
 * OnDamageStageChanged starts TeleportRoutine, which runs Vanish, waits for its turn, searches
 * with LandingSearch and then runs Arrive; a pig that finds no place is destroyed. The state goes
 * from NotStarted through Started, Teleporting and Invincible to Completed, and it both prevents a
 * second teleport and keeps magicians from searching at the same time. Vanish and Arrive belong
 * together: the first makes the pig indestructible, unsimulated and invisibly small, and the
 * second undoes all three.
 */
#include "level/characters/magician/MagicianPigComponent.h"

#include <optional>
#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Ease.h"
#include "engine/async/Streams.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/characters/magician/MagicianPigManager.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/StagedDamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(MagicianPigComponent) {
    FIELDS(m_teleportAnimation, m_shieldEffect, m_skeletonAnimation, m_teleportStage, m_damagedStateHitpoints,
           m_visualsRoot, m_landing, m_teleportDuration, m_scalingDuration, m_invincibilityDuration,
           m_floatAfterTeleport, m_scalingDelay, m_teleportHideDelay, m_teleportReleaseDelay);
    FIELD(m_defaultAnimation).Animation("m_skeletonAnimation");
    FIELD(m_postTeleportAnimation).Animation("m_skeletonAnimation");
    FIELD(m_damagedAnimation).Animation("m_skeletonAnimation");
    INJECTS(m_coreLevel, m_cameraController, m_chainManager, m_jointManager, m_magicianPigManager, m_collisionComponent,
            m_physicsComponent, m_damageComponent, m_destroyComponent, m_anchorComponent, m_idleAnimation);
}

namespace {

constexpr const char* FINISH_TRIGGER = "Finish";
constexpr float ShieldFadeTime = 1;
constexpr float EffectLingerTime = 3;

} // namespace

void MagicianPigComponent::Initialize() {
    m_skeletonAnimation->Play(m_defaultAnimation, true);
    // Must be read before the first teleport shrinks the visuals to zero, as Arrive scales them
    // back to this.
    m_originalScale = m_visualsRoot->GetTransform()->LocalScale();
}

void MagicianPigComponent::StartLevelObject() {
    Super::StartLevelObject();
    // TeleportRoutine asks the manager about the other pigs' states, so each magician has to be
    // known to it.
    m_magicianPigManager->Register(this);
}

void MagicianPigComponent::Dispose() {
    if (m_magicianPigManager) m_magicianPigManager->Unregister(this);
}

// True for Started, Teleporting and Invincible, so it lasts until the shield has gone.
bool MagicianPigComponent::IsTeleporting() const {
    return m_state.Value() != TeleportState::NotStarted && m_state.Value() != TeleportState::Completed;
}

bool MagicianPigComponent::IsTeleporting(const LevelObject& object) {
    const Ref<MagicianPigComponent> magician = object.GetLevelComponent<MagicianPigComponent>();
    return magician && magician->IsTeleporting();
}

// Before its first damage stage the pig declines and returns false. After that it deals itself
// damage equal to its hitpoints and reports the matter as handled.
bool MagicianPigComponent::OnEnterKillzone() {
    if (m_damageComponent->CurrentStage() < 1) return false;
    m_damageComponent->GiveDamage(nullptr, m_damageComponent->Hitpoints());
    return true;
}

void MagicianPigComponent::OnDamageStageChanged(int stage) {
    if (stage != m_teleportStage || m_state.Value() != TeleportState::NotStarted) return;
    // Set before the routine starts, so that a further stage change can't start a second one.
    m_state.SetValueAndNotify(TeleportState::Started);
    StartRoutine(TeleportRoutine());
}

// Counts down the damage left before the damaged look. From 30, a hit of 20 leaves 10 and the
// normal look; another 10 reaches 0 and switches it. Until the teleport is completed hits are only
// counted, without a change of animation here.
void MagicianPigComponent::OnDamageReceived(float damage) {
    m_damagedStateHitpoints -= damage;
    if (m_state.Value() == TeleportState::Completed) ShowAnimation(ActivatedAnimation());
}

Observable<> MagicianPigComponent::From(DuplicatorComponent*, LevelObject* source) {
    const Ref<MagicianPigComponent> original = source->GetLevelComponent<MagicianPigComponent>();
    // Relies on the order of the enum's values. A copy of a pig that has already arrived starts as
    // Completed and so won't teleport; a copy made earlier keeps its own teleport.
    if (original && original->State().Value() >= TeleportState::Invincible) {
        m_state.SetValueAndNotify(TeleportState::Completed);
        ShowAnimation(m_postTeleportAnimation);
    }
    return Streams::Just();
}

Routine MagicianPigComponent::TeleportRoutine() {
    // Fixed before Vanish, so the time spent vanishing counts towards the duration: with a
    // duration of 2 and 0.5 spent on vanishing, 1.5 remains.
    const double searchTime = Time::Now() + m_teleportDuration;
    co_await Vanish();
    // One magician at a time may search and land, or two could choose the same place. The state is
    // taken right after the wait, with no pause in which another pig could get ahead.
    co_await Until([this, searchTime] {
        return Time::Now() >= searchTime && !m_magicianPigManager->AnyPigInState(TeleportState::Teleporting);
    });

    m_state.SetValueAndNotify(TeleportState::Teleporting);
    if (const std::optional<Vector2> target = co_await FindSpawnTarget()) {
        co_await Arrive(*target);
        m_state.SetValueAndNotify(TeleportState::Completed);
    } else {
        // Leaving Teleporting also lets the next waiting magician go on.
        m_state.SetValueAndNotify(TeleportState::Completed);
        m_destroyComponent->DestroyObject();
    }
}

// Cuts the pig loose and shrinks it away. It is out of the simulation before the first wait, so it
// can't fall or be pushed while it shrinks.
Routine MagicianPigComponent::Vanish() {
    ClearAttachedJoints();
    m_damageComponent->SetIndestructible(true);
    SpawnTeleportAnimation();
    PlayTeleportSound("exit");
    m_physicsComponent->SimulateRigidbody(false);
    co_await Seconds(m_scalingDelay);
    co_await ScaleLevelObject(Vector3(0));

    if (const Ref<Chain> chain =
            m_anchorComponent ? m_chainManager->GetChainAttachedToObject(m_anchorComponent) : nullptr)
        chain->RemoveElement(m_anchorComponent);
    // Changed while the visuals have no size, so the switch isn't seen.
    ShowAnimation(ActivatedAnimation());
}

// It looks at one block a frame.
Task<std::optional<Vector2>> MagicianPigComponent::FindSpawnTarget() {
    // The search needs a box: the pig's collider is taken as a BoxCollider and its size is read at
    // once.
    const LandingSearch search(m_landing, m_collisionComponent->Collider2D().As<BoxCollider>(),
                               m_coreLevel->GetCheckpoint(GetLevelObject()->CheckpointIndex()),
                               m_cameraController->CurrentCamera());
    for (const Ref<LevelObject>& object : search.ObjectsByHeight()) {
        // Tested only when the object's turn comes, because blocks can move or disappear during
        // the frames in between. Objects refused here cost no frame.
        if (!search.IsSpawnCandidate(object)) continue;
        if (const auto point = search.TryGetSpawnPoint(*object)) co_return point;
        co_await NextFrame();
    }
    const std::optional<Vector2> point = search.FindSpawnPointFromPileBounds();
    co_return point ? point : search.FindRandomSpawnPoint();
}

// Moves the pig while it is still shrunk and unsimulated, grows it back under a shield, and then
// returns it to physics.
Routine MagicianPigComponent::Arrive(Vector2 target) {
    GetLevelObject()->SetPosition(target);
    GetTransform()->SetRotation(0);
    SpawnTeleportAnimation();
    PlayTeleportSound("enter");
    // Runs from the arrival, alongside the scaling. With a release delay of 1, a scaling delay of
    // 0.2 and a scaling of 0.5, the later wait lasts 0.3; if scaling takes longer than the delay,
    // there is no wait.
    const double releaseTime = Time::Now() + m_teleportReleaseDelay;
    co_await Seconds(m_scalingDelay);

    const Ref<Animator> shield = Instantiate(m_shieldEffect, GetTransform());
    co_await ScaleLevelObject(m_originalScale);
    co_await Until([releaseTime] { return Time::Now() >= releaseTime; });

    if (m_floatAfterTeleport) m_physicsComponent->SetFloatingState(true);
    // Joints may have been attached since Vanish cleared them, and they would pull at the pig once
    // it is simulated.
    ClearAttachedJoints();
    m_physicsComponent->SimulateRigidbody(true);
    // Clears the motion, so that the pig doesn't carry on with any speed it had before it
    // vanished.
    m_physicsComponent->Body()->SetAngularVelocity(0);
    m_physicsComponent->Body()->SetVelocity(Vector2(0));
    co_await Seconds(m_invincibilityDuration);

    // Comes after the indestructible time has passed, so this state covers only the fading of the
    // shield. It also lets the next magician start its search.
    m_state.SetValueAndNotify(TeleportState::Invincible);
    m_damageComponent->SetIndestructible(false);
    shield->SetTrigger(FINISH_TRIGGER);
    co_await Seconds(ShieldFadeTime);
    // The routine ends only after this, so Completed is set once the shield is gone.
    Destroy(shield->GetSceneObject());
}

const std::string& MagicianPigComponent::ActivatedAnimation() const {
    return m_damagedStateHitpoints > 0 ? m_postTeleportAnimation : m_damagedAnimation;
}

void MagicianPigComponent::ShowAnimation(const std::string& animation) {
    m_idleAnimation->SetNewIdleAnimation(animation);
}

// Scales only the visuals root. The caller awaits the tween to learn when it is done.
Tween MagicianPigComponent::ScaleLevelObject(Vector3 scale) const {
    return Tween::Scale(m_visualsRoot, scale, m_scalingDuration).Ease(Ease::Cubic::InOut);
}

// The action becomes part of the event's name, so it must match an existing event. Leaving posts a
// second one as well.
void MagicianPigComponent::PlayTeleportSound(const std::string& action) const {
    AudioWrapper::Instance().PostEvent("cha_skink_teleport_" + action + "_sfx", GetSceneObject());
    if (action == "exit") AudioWrapper::Instance().PostEvent("cha_skink_teleport_vo", GetSceneObject());
}

void MagicianPigComponent::SpawnTeleportAnimation() const {
    // Created at the pig's position and not as its child, so the effect at the old place stays
    // there when the pig moves.
    const Ref<Animator> effect = Instantiate(m_teleportAnimation, GetTransform()->Position(), 0.f);
    After(effect, Seconds(m_teleportHideDelay), [effect] { effect->SetBool(FINISH_TRIGGER, true); });
    // Counted from now, not from the hiding: with a hide delay of 1, the effect is destroyed after
    // 4.
    Destroy(effect->GetSceneObject(), m_teleportHideDelay + EffectLingerTime);
}

void MagicianPigComponent::ClearAttachedJoints() const {
    for (const Ref<JointComponent>& joint : m_jointManager->GetJointsAttachedToObject(m_physicsComponent.Get())) {
        if (joint) joint->GetComponent<DestroyComponent>()->DestroyObject();
    }
}
