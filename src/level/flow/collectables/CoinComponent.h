/*
 * Joins two ways of reaching a coin, contact and trap, in one component. The two flags are
 * separate: being trapped can end, while being collected is final.
 */
#pragma once

#include "level/flow/collectables/ITrappable.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"

#include <vector>

class CollisionComponent;
class FXManager;
class GameManager;
class SceneObject;

// A coin, collected by the bird that touches it or by breaking the trap that holds it.
class CoinComponent : public LevelObjectComponent, public ITrappable, public ICollidable {
    DESCRIBED(CoinComponent, LevelObjectComponent)

public:
    bool IsTrapped() const override { return m_isTrapped; }
    void Trap() override;
    void ReleaseWhenTrapped() override;
    // Solid contacts take the same path as triggers, so the contact points do not matter.
    void OnCollision(SceneObject* other, const std::vector<ContactPoint>&) override { OnTriggerCollision(other); }
    void OnTriggerCollision(SceneObject* other) override;

private:
    void CollectCoin();

    Ref<SceneObject> coinCollectParticle;
    Inject<FXManager> fxManager;
    Inject<GameManager> gameManager;
    InjectSibling<CollisionComponent> m_collisionComponent;

    bool m_isTrapped = false;
    // Set by the first collection and never cleared.
    bool m_isCollected = false;
};
