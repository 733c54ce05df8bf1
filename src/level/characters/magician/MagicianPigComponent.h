/*
 * Declares a level object component that teleports a pig in reaction to damage. The damage
 * callbacks report to it, its coroutines split the teleport into vanishing, finding a target and
 * arriving, and one reactive TeleportState tells the rest of the game how far it has got. The
 * manager that the component injects also reads that state, to compare the pigs of a level with
 * each other.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "level/characters/magician/LandingSearch.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/physics/PhysicsInterfaces.h"

// Forward declarations are enough here, since these types appear only as pointers, references and
// template arguments of Ref and Inject. A source file that calls into them needs their headers.
class AnchorComponent;
class Animator;
class CameraController;
class ChainManager;
class CollisionComponent;
class CoreLevel;
class DestroyComponent;
class DuplicatorComponent;
class IdleSkeletonAnimationComponent;
class JointManager;
class LevelObject;
class MagicianPigManager;
class PhysicsComponent;
class RigRenderer;
class StagedDamageComponent;

enum class TeleportState { NotStarted, Started, Teleporting, Invincible, Completed };
// Repeats the enumerators above in the same order, so a state that is added there needs its name
// here too.
ENUM_NAMES(TeleportState, NotStarted, Started, Teleporting, Invincible, Completed)

// A pig that vanishes when it is hurt down to a certain stage, and comes back elsewhere behind a brief shield.
class MagicianPigComponent : public LevelObjectComponent,
                             public IDamageStateChanged,
                             public IDamageable,
                             public IStaticAutoDestroyable,
                             public ICloneableComponent {
    DESCRIBED(MagicianPigComponent, LevelObjectComponent)

public:
    // Handed out as const, so that others can read the state while the component alone changes it.
    const ReactiveValue<TeleportState>& State() const { return m_state; }
    bool IsTeleporting() const;
    // False for what is no magician.
    static bool IsTeleporting(const LevelObject& object);
    // True when it has given up a stage instead, and the zone is to leave it alone.
    bool OnEnterKillzone();

    void Initialize() override;
    void StartLevelObject() override;
    void Dispose() override;
    // Gets a stage number, whereas OnDamageReceived gets an amount. The two thresholds below
    // differ in the same way: m_teleportStage is a stage, m_damagedStateHitpoints a sum of damage.
    void OnDamageStageChanged(int stage) override;
    void OnDamageReceived(float damage) override;
    // Started is the one state that forbids automatic destruction; before it, and from Teleporting
    // on, the answer is true.
    bool CanBeAutoDestroyed() const override { return m_state.Value() != TeleportState::Started; }
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;

private:
    Routine TeleportRoutine();
    Routine Vanish();
    // The result can be empty, so it has to be checked before the point goes to Arrive, which
    // takes a plain Vector2.
    Task<std::optional<Vector2>> FindSpawnTarget();
    Routine Arrive(Vector2 target);

    const std::string& ActivatedAnimation() const;
    void ShowAnimation(const std::string& animation);
    Tween ScaleLevelObject(Vector3 scale) const;
    void PlayTeleportSound(const std::string& action) const;
    void SpawnTeleportAnimation() const;
    void ClearAttachedJoints() const;

    Ref<Animator> m_teleportAnimation;
    Ref<Animator> m_shieldEffect;
    Ref<RigRenderer> m_skeletonAnimation;
    std::string m_defaultAnimation;
    std::string m_postTeleportAnimation;
    int m_teleportStage = 0;
    std::string m_damagedAnimation;
    // Once it has taken this much damage in all, it looks hurt.
    float m_damagedStateHitpoints = 0;
    Ref<SceneObject> m_visualsRoot;
    LandingSearch::Rules m_landing;
    // The least time that it is away.
    float m_teleportDuration = 0;
    float m_scalingDuration = 0;
    float m_invincibilityDuration = 0;
    bool m_floatAfterTeleport = false;
    float m_scalingDelay = 0;
    float m_teleportHideDelay = 0;
    // From its arrival until it falls.
    float m_teleportReleaseDelay = 0;

    Inject<CoreLevel> m_coreLevel;
    Inject<CameraController> m_cameraController;
    Inject<ChainManager> m_chainManager;
    Inject<JointManager> m_jointManager;
    Inject<MagicianPigManager> m_magicianPigManager;
    InjectSibling<CollisionComponent> m_collisionComponent;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<StagedDamageComponent> m_damageComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<AnchorComponent> m_anchorComponent;
    InjectSibling<IdleSkeletonAnimationComponent> m_idleAnimation;

    Vector3 m_originalScale{1};
    // Feeds State() and CanBeAutoDestroyed, and through State() the manager's AnyPigInState, so
    // one change here alters all three answers.
    ReactiveValue<TeleportState> m_state;
};
