/*
 * Finds clouds by an overlap search on each fixed step and passes what it meets to
 * CloudBlockComponent::TryClear, which turns down whatever is no cloud or holds a locked chain.
 */
#include "level/objects/floating/ClearCloudComponent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "level/model/LevelObject.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/floating/CloudBlockComponent.h"

namespace {

constexpr int MaxCloudsPerStep = 10;

} // namespace

DESCRIBE(ClearCloudComponent) {
    INJECTS(m_collisionComponent, m_chainManager);
}

void ClearCloudComponent::Setup(const std::vector<Ref<Collider>>& cloudBlocks) {
    for (const Ref<Collider>& cloud : cloudBlocks) {
        if (cloud) {
            m_collisionComponent->Collider2D()->IgnoreCollision(cloud);
        }
    }
}

Physics::ColliderList ClearCloudComponent::s_colliders;

void ClearCloudComponent::Initialize() {
    // Clouds return to this layer when they stop anchoring a locked chain. While they anchor one
    // they are on "Block", and the search passes them by.
    m_contactFilter = {"OnlyBlockCollision"};
}

void ClearCloudComponent::FixedTick() {
    Physics::OverlapCollider(*m_collisionComponent->Collider2D(), m_contactFilter, MaxCloudsPerStep, s_colliders);
    // Clearing sets off a cloud's whole death while the shared list is being walked, so nothing in
    // that chain may refill s_colliders.
    for (const Ref<Collider>& collider : s_colliders) {
        if (const auto levelObject = collider ? collider->GetComponent<LevelObject>() : nullptr) {
            CloudBlockComponent::TryClear(*levelObject, *m_chainManager);
        }
    }
}
