#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/contact/CollisionComponent.h"

#include <vector>

class ChainManager;
class Collider;

// Makes its object clear every cloud that it overlaps.
class ClearCloudComponent : public LevelObjectComponent {
    DESCRIBED(ClearCloudComponent, LevelObjectComponent)

public:
    using LevelObjectComponent::Setup;
    // Lets the object pass into these clouds.
    void Setup(const std::vector<Ref<Collider>>& cloudBlocks);
    void FixedTick() override;

private:
    InjectSibling<CollisionComponent> m_collisionComponent;
    Inject<ChainManager> m_chainManager;
};
