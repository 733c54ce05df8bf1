#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/physics/PhysicsComponent.h"

#include <string>
#include <vector>

class Collider;

// The one place where the physics engine's contacts enter a level object. From the object's start on it stamps them,
// and hands them to every ICollidable sibling.
class CollisionComponent : public LevelObjectComponent, public IDestroyable, public IContactListener {
    DESCRIBED(CollisionComponent, LevelObjectComponent)

public:
    // Unless the template names another, the first on its own object.
    Ref<Collider> Collider2D() const;
    // In game time. An indestructible level object counts as static, as the ground does.
    double LastTimeCollided() const { return m_lastTimeCollided; }
    double LastTimeCollidedWithGround() const { return m_lastTimeCollidedWithGround; }
    double LastTimeCollidedWithStaticObject() const { return m_lastTimeCollidedWithStaticObject; }
    // Whether the last contact that began had any points; not whether it touches something now.
    bool HasContacts() const { return !m_contacts.empty(); }

    // Moves the object to a layer that collides with nothing, or back to the one that it began on.
    void EnableCollision(bool enable);
    // Collides with nothing until the delay has passed.
    void EnableCollisionAfter(float delay);

    void Initialize() override;
    void OnDestroyed() override;
    void OnKilled() override { OnDestroyed(); }

private:
    void OnContactBegin(const Collision& collision) override;
    void OnTriggerEnter(const Collision& collision) override;
    void TouchGround();

    Ref<Collider> m_collider2D;
    bool m_disableCollisionOnDestroy = true;
    InjectSiblings<ICollidable> m_collidables;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    std::vector<ContactPoint> m_contacts;
    double m_lastTimeCollidedWithGround = -1;
    double m_lastTimeCollidedWithStaticObject = 0;
    double m_lastTimeCollided = -1;
    std::string m_startLayer;
};
