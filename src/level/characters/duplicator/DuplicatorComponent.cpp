/*
 * Copies the objects around the duplicator when it is killed. Each accepted object has its
 * template loaded asynchronously, and a twin is made from it at the source's place, registered
 * with the checkpoint and filled from the source by its cloneable components. Source and twin
 * start out overlapping, so the source is cut loose from joints and stickiness, and a later check
 * destroys a twin that is still stuck in a block. Work that outlasts the duplicator is tied to the
 * twin instead.
 */
#include "level/characters/duplicator/DuplicatorComponent.h"

#include <algorithm>
#include <vector>

#include "core/events/records/LevelObjectEvents.h"
#include "core/services/IAddressableCache.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/async/StreamError.h"
#include "engine/async/Streams.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/characters/balloons/BalloonComponent.h"
#include "level/characters/bubblegum/BubbleGumComponent.h"
#include "level/characters/bubblegum/InBubbleComponent.h"
#include "level/characters/duplicator/DuplicationEffectComponent.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/characters/frog/FrogComponent.h"
#include "level/characters/frog/FrogManager.h"
#include "level/characters/summoner/SummonerComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/flow/collectables/TrapComponent.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/hud/goals/UILevelGoal.h"
#include "level/hud/goals/UILevelGoals.h"
#include "level/model/LevelObject.h"
#include "level/model/components/TargetComponent.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/ExplosionComponent.h"
#include "level/objects/floating/FloatyBoxComponent.h"
#include "level/objects/hatchlings/DropToBreakComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/locks/KeyComponent.h"
#include "level/objects/materials/MaterialBoxComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/sticky/StickyComponent.h"
#include "level/objects/sticky/StickySpreaderBoxComponent.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(DuplicatorComponent) {
    FIELDS(m_radius, m_damageCooldown, m_overlapCheckDelay, m_overlapCheckSensitivity, m_duplicationEffect,
           m_activationEffect);
    INJECTS(m_addressableCache, m_sceneObjectFactory, m_gameManager, m_levelGoals, m_jointManager, m_frogManager,
            m_fxManager);
}

namespace {

// Limits colliders, not objects, so an object with several of them uses up several places.
constexpr int MaxColliders = 35;

LayerMask BlockLayers() {
    return {"Block", "AdditionalBlock"};
}

template <class... Kinds>
bool IsAnyOf(const LevelObject& object) {
    return (object.HasLevelComponent<Kinds>() || ...);
}

Ref<LevelObject> CagedIn(const LevelObject& object) {
    const Ref<TrapComponent> trap = object.GetLevelComponent<TrapComponent>();
    return trap ? trap->ItemTrapped() : nullptr;
}

Ref<LevelObject> WrappedIn(const LevelObject& object) {
    const Ref<BubbleGumComponent> gum = object.GetLevelComponent<BubbleGumComponent>();
    return gum ? gum->ItemInBubbleGum() : nullptr;
}

// Nothing for a shape other than these three.
Physics::ColliderList BlocksWithin(const Collider* shape, float shrink) {
    if (!shape) return {};
    const Vector2 centre = shape->GetTransform()->Position2D();
    const float angle = shape->GetTransform()->Rotation();
    // The shape is scaled about its centre: at a shrink of 0.9, a size of 2 by 1 is tested as 1.8
    // by 0.9.
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(shape))
        return Physics::OverlapCapsule(centre, capsule->Size() * shrink, capsule->Direction(), angle, BlockLayers());
    if (const auto* box = dynamic_cast<const BoxCollider*>(shape))
        return Physics::OverlapBox(centre, box->Size() * shrink, angle, BlockLayers());
    if (const auto* circle = dynamic_cast<const CircleCollider*>(shape))
        return Physics::OverlapCircle(centre, circle->Radius() * shrink, BlockLayers());
    return {};
}

void DestroyIfOverlapping(const LevelObject& twin, float shrink) {
    const auto isInTheWay = [&twin](const Ref<Collider>& other) {
        // The twin's own colliders lie within the tested shape too and must not count against it.
        return !other->IsTrigger() && !other->GetTransform()->IsChildOf(twin.GetTransform());
    };
    if (std::ranges::none_of(BlocksWithin(twin.GetLevelComponent<CollisionComponent>()->Collider2D(), shrink),
                             isInTheWay))
        return;
    // Inactive children are included, so that whatever the twin carries is destroyed along with
    // it.
    for (const Ref<DestroyComponent>& part : twin.GetComponentsInChildren<DestroyComponent>(Inactive::Include)) {
        part->DestroyObject();
    }
}

} // namespace

void DuplicatorComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
    const Physics::ColliderList found =
        Physics::OverlapCircle(GetTransform()->Position2D(), m_radius, BlockLayers(), MaxColliders);
    if (!found.empty()) SpawnObjects(found);
}

// An object in a bubble gum is copied with its bubble gum, and one with several colliders once.
void DuplicatorComponent::SpawnObjects(const std::vector<Ref<Collider>>& colliders) {
    m_fxManager->SpawnOptimizedFX(m_activationEffect, GetTransform()->Position());
    OrderedSet<Ref<LevelObject>> seen;
    for (const Ref<Collider>& collider : colliders) {
        Ref<LevelObject> object = collider->GetComponent<LevelObject>();
        if (!object || object == GetLevelObject()) continue;
        // The swap comes before the check for repeats, so that a bubble gum and the object in it,
        // when both are found, give one twin.
        if (const Ref<BubbleGumComponent> gum = InBubbleComponent::BubbleOf(*object)) object = gum->GetLevelObject();
        if (!seen.Add(object)) continue;
        CreateDuplicateFrom(object, false)
            .Subscribe(
                this, [this](const Ref<LevelObject>& twin) { CheckDuplicationEffects(twin); },
                [](const StreamError& error) { Debug::LogError(error.Message()); });
    }
}

bool DuplicatorComponent::CanDuplicate(const LevelObject& source, bool ignoreIndestructible) {
    const auto destroy = source.GetLevelComponent<DestroyComponent>();
    if ((destroy && destroy->IsDestroyed()) || IsAnyOf<KeyComponent>(source)) return false;
    // Decided ahead of the damage test, so such an object is copied even when indestructible,
    // unless it cages a firefly. Balloons pass in the same way.
    if (IsAnyOf<DropToBreakComponent>(source)) return !CagedIn(source) || !IsAnyOf<FireflyComponent>(*CagedIn(source));
    if (IsAnyOf<BalloonComponent>(source)) return true;

    const auto damage = source.GetLevelComponent<DamageComponent>();
    // Only this test is lifted by ignoreIndestructible. An object without a DamageComponent counts
    // as destructible.
    if (!ignoreIndestructible && damage && damage->Indestructible()) return false;
    return IsAnyOf<TargetComponent, BlockComponent, MysteryBoxComponent, ExplosionComponent, MaterialBoxComponent,
                   FloatyBoxComponent, FrogComponent, StickySpreaderBoxComponent>(source);
}

Observable<Ref<LevelObject>> DuplicatorComponent::CreateDuplicateFrom(Ref<LevelObject> source,
                                                                      bool ignoreIndestructible) {
    // A refusal is not an error: the stream delivers a null object, which CheckDuplicationEffects
    // passes over.
    if (!source || !CanDuplicate(*source, ignoreIndestructible) || source->TemplateGuid().empty())
        return Streams::Just(Ref<LevelObject>());
    return m_addressableCache->LoadAsset<SceneObject>(source->TemplateGuid(), AutoRelease::WhenEnteringMeta, true)
        .First()
        .SelectObservable([self = Ref(this), source](const Ref<SceneObject>& original) {
            // Either the duplicator or the source may have been destroyed while the asset was
            // loading. The result is then null as well.
            return self && source ? self->SpawnDuplicate(*source, original) : Streams::Just(Ref<LevelObject>());
        });
}

Observable<Ref<LevelObject>> DuplicatorComponent::SpawnDuplicate(LevelObject& source, const SceneObject* original) {
    const Checkpoint& checkpoint = *m_gameManager->CurrentCheckpoint();
    // For a bubble gum, the position of the object inside counts, not that of the gum.
    const Vector2 place = WrappedIn(source) ? WrappedIn(source)->Position() : source.Position();
    const Ref<LevelObject> twin =
        m_sceneObjectFactory->Create(original, {place, 0}, source.GetTransform()->Rotation(), checkpoint.GetTransform())
            ->GetComponent<LevelObject>();
    InitializeLevelObject(checkpoint.Index(), twin, source);
    SetFree(source);
    ScheduleOverlapCheck(twin);

    std::vector<Observable<>> copying;
    // The twin comes fresh from the template, so each cloneable component is handed the source to
    // copy from. The twin is delivered only after all of them have answered once, and its effects
    // therefore start after the copying.
    for (const Ref<ICloneableComponent>& component : twin->GetComponents<ICloneableComponent>()) {
        copying.push_back(component->From(this, &source).First());
    }
    return Streams::WhenAll(copying).Map([twin] { return twin; });
}

void DuplicatorComponent::InitializeLevelObject(int checkpointIndex, const Ref<LevelObject>& twin,
                                                const LevelObject& source) {
    // Runs before the twin is registered below. Objects wrapped or caged in the twin are level
    // objects of their own and need registering separately.
    if (const auto summoner = source.GetLevelComponent<SummonerComponent>()) summoner->PreInitDuplication(*twin);
    for (const Ref<LevelObject>& object : {twin, WrappedIn(*twin), CagedIn(*twin)}) {
        if (object) m_gameManager->SpawnNewElement(checkpointIndex, object, true);
    }
    // The duplication effect is given the same cooldown as its duration, so changing the value
    // alters both.
    if (const auto damage = twin->GetLevelComponent<DamageComponent>()) damage->EnableDamage(false, m_damageCooldown);
}

// So that it and its twin can be pushed apart.
void DuplicatorComponent::SetFree(const LevelObject& source) const {
    const auto unstick = [](const Component* part) {
        if (const auto sticky = part ? part->GetComponent<StickyComponent>() : nullptr)
            sticky->RemoveStickyState(sticky->GetSceneObject());
    };
    // Both ends of each joint lose their stickiness, so neighbours of the source are affected too.
    // The ends are read before RemoveJoint, while the joint still has them.
    if (const auto physics = source.GetLevelComponent<PhysicsComponent>()) {
        for (const Ref<JointComponent>& joint : m_jointManager->GetJointsAttachedToObject(physics.Get())) {
            unstick(joint->FirstPhysicsComponent());
            unstick(joint->SecondPhysicsComponent());
            joint->RemoveJoint();
        }
    }
    unstick(&source);
}

// The check is the twin's, as the duplicator is gone by then.
void DuplicatorComponent::ScheduleOverlapCheck(const Ref<LevelObject>& twin) const {
    if (!IsAnyOf<CollisionComponent>(*twin) || IsAnyOf<DropToBreakComponent, BalloonComponent>(*twin)) return;
    // Shrinking keeps blocks that merely touch from counting as overlapping. With a contact offset
    // of 0.01 and a sensitivity of 0.05, the shape is tested at 0.94 of its size.
    const float shrink = Math::Clamp01(1 - Physics::ContactOffset - m_overlapCheckSensitivity);
    // The delay gives source and twin time to move apart. The frog manager is captured by value,
    // since the duplicator's own fields cannot be used by then. A twin that is on a frog's target
    // is spared.
    After(twin, Seconds(m_overlapCheckDelay), [twin, shrink, frogs = m_frogManager] {
        if (!frogs->IsOnTargets(twin)) DestroyIfOverlapping(*twin, shrink);
    });
}

void DuplicatorComponent::CheckDuplicationEffects(const LevelObject* twin) {
    if (!twin) return;
    m_fxManager->SpawnOptimizedFX(m_duplicationEffect, {twin->Position(), 0});
    if (const auto effect = twin->GetLevelComponent<DuplicationEffectComponent>()) effect->Play(m_damageCooldown);
    FlashGoal(twin);
    // A caged or trapped object can carry a goal of its own, so it is looked at besides the twin.
    FlashGoal(CagedIn(*twin));
    if (const auto frog = twin->GetLevelComponent<FrogComponent>()) FlashGoal(frog->TrappedTarget());
}

void DuplicatorComponent::FlashGoal(const LevelObject* object) {
    const auto goal = object ? object->GetLevelComponent<LevelGoalComponent>() : nullptr;
    const Ref<UILevelGoal> widget = goal ? m_levelGoals->GetUILevelGoalInstance(goal->GoalType()) : nullptr;
    // Each goal type flashes once per duplicator: three twins of one type give a single flash. The
    // type is noted only if a widget was found, because the left side of the condition is tested
    // first.
    if (widget && m_seenGoals.Add(goal->GoalType())) widget->SpawnDuplicationEffect();
}
