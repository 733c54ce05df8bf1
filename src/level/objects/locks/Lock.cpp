/*
 * Ties a set of keys to one padlock. Loading turns the stored ids into keys, CreateLock then
 * spawns the padlock, and each Collect flies a picture of the key to it, counts the key and, when
 * none is missing, opens the lock. Every count is sent out as Event_OnKeyCollected, from which
 * LockComponent redraws itself. The padlock may vanish during a wait, so the routines look at
 * m_spawnedLock again before they use it.
 */
#include "level/objects/locks/Lock.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/async/Ease.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/hud/LevelUI.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/model/LevelRules.h"
#include "level/model/TutorialReferenceContainer.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"
#include "level/objects/Siblings.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/locks/FlyingPicture.h"
#include "level/objects/locks/KeyComponent.h"
#include "level/objects/locks/LockComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/effects/FXManager.h"

#include <algorithm>

namespace {

constexpr float FlightSeconds = 1;

} // namespace

DESCRIBE(Lock) {
    FIELDS(m_flyKeyParticle, m_hasLock, m_variant);
    OPTIONAL_FIELDS(m_openParticles);
    STATE(m_collected);
    INJECTS(m_gameDatabase, m_sceneObjectFactory, m_ui, m_cameraController, m_gameManager, m_fxManager);
}

std::string Lock::VariantToSkin(Variant variant) {
    // A value other than Second or Third gets the first skin.
    return variant == Variant::Third ? "Color_03" : variant == Variant::Second ? "Color_02" : "Color_01";
}

void Lock::SetData() {
    m_keysId.clear();
    for (const Ref<KeyComponent>& key : m_keys) {
        // Keys that are gone, or have no object, leave no id behind.
        if (const Ref<LevelObject> object = key ? key->GetLevelObject() : nullptr) {
            m_keysId.push_back(object->Data().instanceId);
        }
    }
}

void Lock::OnLevelDataLoaded(const CoreLevel& level) {
    m_keys.clear();
    for (const int id : m_keysId) {
        // TargetAmount counts what is found here: with ids 4, 7 and 9 and no key 7 in the level,
        // two keys open the lock.
        if (const auto key = level.GetLevelInstance<KeyComponent>(id)) {
            m_keys.push_back(key);
        }
    }
}

void Lock::CreateLock(const LevelObject& link, int checkpointIndex) {
    const auto padlock =
        GameUtils::Spawn(*m_sceneObjectFactory, m_gameDatabase->Assets().LockTemplate, link.GetTransform())
            ->GetComponent<LockComponent>();
    m_spawnedLock = padlock->GetLevelObject();
    padlock->SetVariant(m_variant);
    padlock->SetLock(this);
    Transform* transform = padlock->GetTransform();
    // Shifts the padlock so that its anchor, not its origin, lands on the link. With the link and
    // the origin at y 5 and the anchor at 5.4, the origin moves to 4.6.
    transform->SetPosition(transform->Position() + link.GetTransform()->Position() - padlock->Anchor()->Position());
    if (!m_tutorialReferenceId.empty()) {
        CreateTutorialReference();
    }
    m_gameManager->SpawnNewElement(checkpointIndex, m_spawnedLock, false);
    const auto physics = padlock->GetComponent<PhysicsComponent>();
    // The padlock hangs without simulation until Open undoes these two settings.
    physics->SimulateRigidbody(false);
    physics->SetControlOverride(true);
    // Announces the state at the start. If no keys were found, 0 >= 0 holds and the lock already
    // counts as unlocked.
    EventManager::Send(Event_OnKeyCollected(IsUnlocked()));
    Siblings::Tell(m_keys, &KeyComponent::SetVariant, m_variant);
}

void Lock::CreateTutorialReference() {
    TutorialReferenceContainer::Container()[m_tutorialReferenceId] = {
        m_tutorialReferenceId, m_spawnedLock->GetSceneObject(), m_spawnedLock->Data().instanceId};
}

void Lock::OnDestroy() {
    auto& references = TutorialReferenceContainer::Container();
    const auto entry = references.find(m_tutorialReferenceId);
    const SceneObject* own = m_spawnedLock ? m_spawnedLock->GetSceneObject() : nullptr;
    // Another lock may have registered under the same id since, and its entry has to stay.
    if (entry != references.end() && entry->second.SceneObjectRef.Get() == own) {
        references.erase(entry);
    }
}

Routine Lock::Collect(Ref<LevelObject> keyObject) {
    const auto key = keyObject->GetLevelComponent<KeyComponent>();
    if (!key || std::ranges::find(m_keys, key) == m_keys.end()) {
        co_return;
    }
    co_await Fly(key);
    // The key is counted after its flight, so the padlock's display changes on arrival. With two
    // keys in the air, the first to land makes 1 of 2 and its routine ends; the second makes 2 of
    // 2 and goes on to open.
    CollectInternal();
    if (IsUnlocked()) {
        co_await Open();
    }
}

Routine Lock::Fly(Ref<KeyComponent> key) {
    // The key itself is gone after this frame.
    const std::string flyAnimation = key->FlyAnimation();
    const std::string unlockAnimation = key->UnlockAnimation();
    const Ref<Camera> camera = m_cameraController->CurrentCamera();
    const Vector2 start = camera->WorldToViewport(key->GetTransform()->Position2D());
    const FlyingPicture picture(m_flyKeyParticle, *m_ui, m_variant, start);
    // This routine has not waited yet, so the key can still be read; after the first wait only the
    // copies above are used.
    if (!key->BreakOutAnimation().empty()) {
        co_await picture.Animations().PlayAnimationAsObservable(key->BreakOutAnimation());
    }
    picture.Animations().PlayAnimation(flyAnimation, true);
    // The keyhole is projected anew each frame, so the picture still meets it when the padlock or
    // the camera moves. Time advances before it is used, so the last pass lands exactly on the
    // target: 0.99 plus a frame of 0.016 gives 1.006, which is clamped to 1.
    for (float time = 0; time < FlightSeconds && m_spawnedLock;) {
        time += Time::Delta();
        const Vector2 keyhole(m_spawnedLock->GetLevelComponent<LockComponent>()->KeyTargetPosition());
        picture.MoveTo(Math::Lerp(start, camera->WorldToViewport(keyhole),
                                  Ease::Sinusoidal::In(Math::Clamp01(time / FlightSeconds))));
        co_await NextFrame();
    }
    if (m_spawnedLock) {
        co_await picture.Animations().PlayAnimationAsObservable(unlockAnimation);
    }
}

void Lock::CollectInternal() {
    // Once complete, the count stands still and no further event goes out.
    if (!m_completed) {
        ++m_collected;
        // The count and the flag change before the event is sent, because its listeners read the
        // lock's amounts while they handle it.
        m_completed = IsUnlocked();
        EventManager::Send(Event_OnKeyCollected(m_completed));
    }
}

Routine Lock::Open() {
    // Spawned at this object's own position, so the burst appears even when the padlock is already
    // gone.
    m_fxManager->SpawnOptimizedFX(m_openParticles, GetTransform()->Position());
    if (!m_spawnedLock) {
        co_return;
    }
    m_spawnedLock->GetTransform()->SetParent(m_gameManager->CurrentCheckpoint()->GetTransform());
    // The animation may not report its end if the padlock is destroyed under it, so the second
    // wait lets the routine finish in that case.
    co_await WhenAny(
        m_spawnedLock->GetComponentInChildren<AnimationSkeletonController>()->PlayAnimationAsObservable("LockOpen"),
        Until([this] { return !m_spawnedLock; }));
    if (m_spawnedLock) {
        const auto physics = m_spawnedLock->GetLevelComponent<PhysicsComponent>();
        // Hands the body back to physics, undoing CreateLock's settings in reverse order, so that
        // the padlock falls.
        physics->SetControlOverride(false);
        physics->SimulateRigidbody(true);
    }
}
