#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include <vector>

class AnchorComponent;
class Chain;
class Collider;
class CollisionComponent;
class HingeJoint;

// One link of a chain or rope. A rope's link breaks on the ground.
class ChainLinkComponent : public LevelObjectComponent, public ICollidable, public IDestroyable {
    DESCRIBED(ChainLinkComponent, LevelObjectComponent)

public:
    Ref<Chain> ChainOwner() const { return m_chainOwner; }
    // Whether its first hinge holds the anchor's object.
    bool IsConnected(const AnchorComponent* anchor) const;
    // Lets go of all but other links.
    void ResetAnchoredJoints();
    void SetIgnoreCollision(const CollisionComponent& other, bool ignore);
    void SetupEndings(bool start, bool end);

    void Setup() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnTriggerCollision(SceneObject* collisionObject) override;
    void OnKilled() override;

private:
    void OnAwake() override;

    std::vector<Ref<Collider>> m_collider2D;
    // The caps at the ends of a run of links.
    Ref<SceneObject> m_start;
    Ref<SceneObject> m_end;
    std::vector<Ref<HingeJoint>> m_hinges;
    Ref<Chain> m_chainOwner;
    InjectSibling<DestroyComponent> m_destroyComponent;
};
