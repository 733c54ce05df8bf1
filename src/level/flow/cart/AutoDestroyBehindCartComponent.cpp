/*
 * Destroys an object that is far enough behind the cart and below a set height, once a bird has
 * hit something. Initialize and StartLevelObject switch the check off, OnFirstBirdHit switches it
 * on, and Tick compares the two positions.
 */
#include "level/flow/cart/AutoDestroyBehindCartComponent.h"

#include "level/flow/cart/Cart.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/destruction/DestroyComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(AutoDestroyBehindCartComponent) {
    INJECTS(m_gameDatabase, m_cart, m_destroyComponent);
}

// Until the first hit, its tick has nothing to do.
void AutoDestroyBehindCartComponent::Initialize() {
    m_activate = false;
    SetTickIdle(true);
}

void AutoDestroyBehindCartComponent::StartLevelObject() {
    Super::StartLevelObject();
    m_activate = false;
    SetTickIdle(true);
}

void AutoDestroyBehindCartComponent::OnFirstBirdHit() {
    m_activate = true;
    SetTickIdle(false);
}

void AutoDestroyBehindCartComponent::Tick() {
    const CoreLevelConfig& config = m_gameDatabase->Config();
    if (!m_activate || !config.EnableBehindCartKillZoneSystem) return;
    const Vector2 offset = GetTransform()->Position2D() - m_cart->GetTransform()->Position2D();
    // With limits of 5 and 2, an object at (-6, 1) from the cart is destroyed, while one at (-6,
    // 3) is too high and one at (-4, 1) too near.
    if (offset.x < -config.BehindCartKillZoneOffetX && offset.y < config.BehindCartKillZoneOffetY) {
        m_destroyComponent->DestroyObject();
    }
}
