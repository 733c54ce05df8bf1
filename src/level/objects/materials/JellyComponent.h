#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "level/model/LevelObject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/physics/PhysicsComponent.h"

#include <optional>
#include <vector>

class GameDatabase;

// Makes a character of jelly: it bounces, and takes no damage from what falls on it.
class JellyComponent : public LevelObjectComponent, public IFirstBirdHit, public IDamageReceiver, public ICollidable {
    DESCRIBED(JellyComponent, LevelObjectComponent)

public:
    float GetDamageMultiplierToInstigator() const override;
    float GetDamageMultiplierWhenReceiving() const override { return 0; }

    void Setup() override;
    void Tick() override;
    void OnFirstBirdHit() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;

private:
    // Gives the body a copy of the jelly material of its own.
    void SetupMaterial();
    void SetBounciness(float bounciness);
    void UpdateBounciness();

    PhysicsMaterial m_physicsJellyMaterial2D;
    Inject<GameDatabase> m_gameDatabase;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    std::optional<PhysicsMaterial> m_physicsMaterialRuntime;
    bool m_firstHitDone = false;
};
