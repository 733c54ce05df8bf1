/*
 * Collects a coin once, whether a bird touches it or its trap breaks. Trap switches the collider
 * off so that no touch reaches the coin, and ReleaseWhenTrapped collects it directly without
 * switching the collider on again. Both ways end in CollectCoin.
 */
#include "level/flow/collectables/CoinComponent.h"

#include "level/birds/Bird.h"
#include "level/flow/GameManager.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/presentation/effects/FXManager.h"
#include "ui/audio/AudioWrapper.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <utility>

DESCRIBE(CoinComponent) {
    FIELDS(coinCollectParticle);
    INJECTS(fxManager, gameManager, m_collisionComponent);
}

void CoinComponent::Trap() {
    m_isTrapped = true;
    m_collisionComponent->Collider2D()->SetEnabled(false);
}

void CoinComponent::ReleaseWhenTrapped() {
    m_isTrapped = false;
    CollectCoin();
}

void CoinComponent::OnTriggerCollision(SceneObject* other) {
    if (other->GetComponent<Bird>()) CollectCoin();
}

void CoinComponent::CollectCoin() {
    // Further touches, or a release after a touch, must not pay the coin a second time.
    if (std::exchange(m_isCollected, true)) return;
    gameManager->CollectCoin();
    AudioWrapper::Instance().PostEvent("ui_resource_coin_count");
    fxManager->SpawnOptimizedFX(coinCollectParticle, GetTransform()->Position());
    Destroy(GetSceneObject());
}
