/*
 * Declares the bubble as a component that hears collisions, destruction and physics
 * synchronisation, and forwards them to a few private steps. Solid contacts and triggers are
 * treated alike, and destruction bursts the bubble too.
 */
#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/physics/PhysicsInterfaces.h"

class Bird;
class CollisionComponent;
class DestroyComponent;
class FXManager;
class GameManager;
class IInBubbleGum;
class IdleSkeletonAnimationComponent;
class LevelObject;
class PulsatingScript;
class RendererComponent;

// A bubble around one level object. From the checkpoint's first hit on it throws back the first bird that touches it,
// and bursts, which lets its object go.
class BubbleGumComponent : public LevelObjectComponent,
                           public ICollidable,
                           public IDestroyable,
                           public IPhysicsSimulationSync {
    DESCRIBED(BubbleGumComponent, LevelObjectComponent)

public:
    // Still gives the object after a burst, because releasing it doesn't clear the reference; ask
    // InBubbleComponent whether something is held now.
    Ref<LevelObject> ItemInBubbleGum() const { return m_objectInside; }
    // Only the first call counts.
    void BurstBubble(Vector2 position);

    void Setup() override;
    void StartLevelObject() override;
    void Tick() override;
    // The struck object must not be null, as it is dereferenced at once; the same holds for
    // triggers.
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& /*contacts*/) override {
        HandleCollision(*collisionObject);
    }
    void OnTriggerCollision(SceneObject* collisionObject) override { HandleCollision(*collisionObject); }
    void OnDestroyed() override { BurstBubble(m_bubble->Position2D()); }
    void OnKilled() override;
    // The overlaps are gathered anew here, in addition to the pass at the start of the level
    // object.
    void OnPhysicsSimulationSynced() override { IgnoreOverlapping(); }

private:
    void IgnoreOverlapping();
    void HandleCollision(const SceneObject& other);
    void BounceBackObject(Bird& bird) const;

    Ref<LevelObject> m_objectInside;
    Ref<Transform> m_bubble;
    Ref<PulsatingScript> m_pulsatingScript;
    // An impulse.
    float m_bubbleForce = 100;
    Ref<SceneObject> m_bubbleBurstParticles;
    Ref<IdleSkeletonAnimationComponent> m_idleAnimation;

    Inject<GameManager> m_gameManager;
    Inject<FXManager> m_fxManager;
    InjectSibling<CollisionComponent> m_collisionComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<RendererComponent> m_rendererComponent;

    // The inside object's own interface, looked up in Setup. Use it only while m_objectInside is
    // still there, as BurstBubble does.
    Ref<IInBubbleGum> m_inBubbleGum;
    // Set by the first burst, after which birds no longer bounce off.
    bool m_bubbleDestroyed = false;
};
