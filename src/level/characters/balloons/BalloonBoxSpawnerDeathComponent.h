#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"

class FXManager;

// Marks what a falling balloon spawner shatters against, and names the effect for that.
class BallonSpawnerHitComponent : public LevelObjectComponent {
    DESCRIBED(BallonSpawnerHitComponent, LevelObjectComponent)

public:
    Ref<SceneObject> BalloonBoxBaseDeathParticles() const { return m_BalloonBoxBaseDeathParticles; }

private:
    Ref<SceneObject> m_BalloonBoxBaseDeathParticles;
};

// Plays the effects of a balloon spawner striking the ground, or a block that is marked for it.
class BalloonBoxSpawnerDeathComponent : public LevelObjectComponent, public ICollidable {
    DESCRIBED(BalloonBoxSpawnerDeathComponent, LevelObjectComponent)

public:
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;

private:
    void InstantiateDeathEffect() const;

    Ref<SceneObject> m_spawnerDeathParticles;
    // The block last struck, which its own effect follows.
    Ref<Transform> m_collisionTransform;
    Inject<FXManager> m_fxManager;
};
