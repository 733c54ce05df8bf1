#pragma once

#include "engine/physics/Collision.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/ICollidable.h"

#include <vector>

class FXManager;
class GameManager;

// Plays an effect on its object when that is hit hard enough, at most once in each interval.
class CollisionTouchComponent : public LevelObjectComponent, public ICollidable {
    DESCRIBED(CollisionTouchComponent, LevelObjectComponent)

public:
    void Tick() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;

private:
    void InstantiateEffect();

    Ref<SceneObject> m_touchParticles;
    float m_timeStep = 1;
    // A squared speed.
    float m_touchTreshold = 2;
    double m_nextInstantiation = 0;
    bool m_collide = false;
    Inject<FXManager> m_fxManager;
    Inject<GameManager> m_gameManager;
};
