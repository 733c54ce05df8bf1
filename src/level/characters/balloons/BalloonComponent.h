/*
 * Declares a balloon that joins trapping and destruction in one component, with the trapped flag
 * and the simulation state changed together.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "level/flow/collectables/ITrappable.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

class GameManager;
class PhysicsComponent;

// A balloon, which a cage can hold still.
class BalloonComponent : public LevelObjectComponent, public IDestroyable, public ITrappable {
    DESCRIBED(BalloonComponent, LevelObjectComponent)

public:
    // The leading :: is needed because this accessor's name hides the class of the same name
    // inside this scope.
    Ref<::PhysicsComponent> PhysicsComponent() const { return m_physicsComponent; }

    bool IsTrapped() const override { return m_isTrapped; }
    void Trap() override;
    void ReleaseWhenTrapped() override;
    void OnKilled() override;

private:
    Inject<GameManager> m_gameManager;
    InjectSibling<::PhysicsComponent> m_physicsComponent;

    bool m_isTrapped = false;
};
