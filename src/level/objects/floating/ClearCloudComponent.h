#pragma once

#include "engine/inject/Inject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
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
    void Initialize() override;
    void FixedTick() override;

private:
    InjectSibling<CollisionComponent> m_collisionComponent;
    Inject<ChainManager> m_chainManager;
    LayerMask m_contactFilter;
    // Every clearing object asks on every fixed step, one after another, so they share one list.
    static Physics::ColliderList s_colliders;
};
