#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/Physics.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/CollisionComponent.h"

// Makes its object cut the ropes that it passes through.
class RopeInteractionComponent : public LevelObjectComponent {
    DESCRIBED(RopeInteractionComponent, LevelObjectComponent)

    // At most this many overlapping links are looked at in a step.
    static constexpr int MaxRopeResults = 50;

public:
    void Initialize() override;
    void FixedTick() override { CheckRopes(); }

private:
    void CheckRopes();

    InjectSibling<CollisionComponent> m_collisionComponent;
    int m_ropeLayer = -1;
    // Kept from step to step, so that cutting costs no memory.
    Physics::ColliderList ropeResults = [] {
        Physics::ColliderList results;
        results.reserve(MaxRopeResults);
        return results;
    }();
};
