#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/animation/RandomIdleComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include <vector>

class CoreGameParameters;
class FrogManager;

// A cage: a goal that is met by breaking it, which it does on touching the ground.
class DropToBreakComponent : public LevelObjectComponent, public IDestroyable, public ICollidable {
    DESCRIBED(DropToBreakComponent, LevelObjectComponent)

public:
    void Initialize() override { InitSkin(); }
    void OnDestroyed() override;
    void OnKilled() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnTriggerCollision(SceneObject* collisionObject) override;

private:
    bool IdleAnimationsEnabled() const;
    // Shows either the animated or the plain hatchling.
    void InitSkin();

    InjectSibling<LevelGoalComponent> m_levelGoalComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<RandomIdleComponent> m_idleComponent;
    Inject<FrogManager> m_frogManager;
    Inject<CoreGameParameters> m_gameParameters;
};
