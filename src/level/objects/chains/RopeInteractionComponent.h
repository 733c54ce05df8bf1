#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/CollisionComponent.h"

// Makes its object cut the ropes that it passes through.
class RopeInteractionComponent : public LevelObjectComponent {
    DESCRIBED(RopeInteractionComponent, LevelObjectComponent)

public:
    void FixedTick() override { CheckRopes(); }

private:
    void CheckRopes();

    InjectSibling<CollisionComponent> m_collisionComponent;
};
