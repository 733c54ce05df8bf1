/*
 * Cuts ropes by looking, in each fixed step, for colliders on the Rope layer within a circle
 * around the object and destroying those links that can take damage. The rope itself breaks later,
 * when its Chain notices the missing link.
 */
#include "level/objects/chains/RopeInteractionComponent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/objects/chains/ChainLinkComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"

#include <algorithm>

DESCRIBE(RopeInteractionComponent) {
    INJECTS(m_collisionComponent);
}

void RopeInteractionComponent::Initialize() {
    Super::Initialize();
    m_ropeLayer = LayerMask::IndexOf("Rope");
}

void RopeInteractionComponent::CheckRopes() {
    static const LayerMask Ropes{"Rope"};
    const Vector2 extents = m_collisionComponent->Collider2D()->Bounds().Extents();
    // The smaller half extent keeps the circle from reaching past the narrow side: bounds of 2 by
    // 1 give a radius of 0.5, so the far ends of a long object cut nothing.
    const float radius = std::min(extents.x, extents.y);
    Physics::OverlapCircle(GetTransform()->Position2D(), radius, Ropes, MaxRopeResults, ropeResults);
    for (const Ref<Collider>& link : ropeResults) {
        // Chain moves the links of a broken rope to NoCollision, so they are not cut again.
        if (LayerMask::IndexOf(link->GetSceneObject()->Layer()) != m_ropeLayer) continue;
        const auto damage = link->GetComponent<DamageComponent>();
        // A link without a DamageComponent is left whole, as is one whose damage is switched off
        // in any of these ways.
        if (link->GetComponent<ChainLinkComponent>() && damage && !damage->Indestructible() &&
            !damage->NoDamageFlag() && !damage->SkipDamage()) {
            if (const auto destroy = link->GetComponent<DestroyComponent>()) destroy->DestroyObject();
        }
    }
}
