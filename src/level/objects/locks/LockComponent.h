#pragma once

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/AudioComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/physics/PhysicsComponent.h"

#include <string>
#include <vector>

class AnimationSkeletonController;
class CameraController;
class GameDatabase;
class LevelUI;
class Lock;

// The padlock on a chain. It shows how many keys are missing; once open it falls, and flies off at its first contact.
class LockComponent : public LevelObjectComponent, public IDestroyable, public ICollidable {
    DESCRIBED(LockComponent, LevelObjectComponent)

public:
    LockVariant Variant() const { return m_variant; }
    void SetVariant(LockVariant variant);
    void SetLock(Ref<Lock> lock);
    Vector3 KeyTargetPosition() const { return m_keyTarget->Position(); }
    // The point by which it hangs.
    Ref<Transform> Anchor() const { return m_lockAnchor; }

    void Initialize() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnDestroyed() override;
    void OnKilled() override;

    // They come in threes for each variant: for one, two and three missing keys.
    struct LockState {
        DESCRIBED(LockState)

        LockVariant variant = LockVariant::First;
        Ref<SceneObject> state;
    };

private:
    void UpdateUI();

    std::string m_breakAnimation;
    std::string m_idleAnimation;
    Vector2 m_idleOffsetRange{0};
    Ref<Transform> m_keyTarget;
    Ref<AnimationSkeletonController> m_animations;
    std::vector<LockState> m_lockStates;
    Ref<Transform> m_lockAnchor;

    Inject<GameDatabase> m_gameDatabase;
    Inject<LevelUI> m_ui;
    Inject<CameraController> m_cameraController;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<AudioComponent> m_audioComponent;
    Ref<Lock> m_lock;
    LockVariant m_variant = LockVariant::First;
};
