/*
 * Destroys debris and level objects that touch the ground to the left of the cart, except while
 * the cart is rolling to the next checkpoint.
 */
#include "level/objects/zones/GroundCollisionCheck.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/objects/destruction/DestroyComponent.h"

DESCRIBE(GroundCollisionCheck) {
    INJECTS(m_gameManager);
}

void GroundCollisionCheck::OnContactBegin(const Collision& collision) {
    const Ref<Checkpoint> checkpoint = m_gameManager->CurrentCheckpoint();
    SceneObject* other = collision.otherObject;
    // With the cart at x = 10, an object at 9.5 is destroyed and one at exactly 10 stays. Without
    // a current checkpoint there is no cart position to compare with.
    if (!checkpoint || !other || m_gameManager->GameState() == GameState::RollToNextCheckpoint ||
        other->GetTransform()->Position().x >= Cart::GetCartPositionWP(*checkpoint).x) {
        return;
    }
    if (other->Layer() == "Debris") {
        Destroy(other);
    }
    // The collider may belong to a child, so the level object is sought upwards. One that is not
    // yet initialized is left alone.
    if (const auto levelObject = other->GetComponentInParent<LevelObject>();
        levelObject && levelObject->Initialized()) {
        if (const auto destroy = levelObject->GetLevelComponent<DestroyComponent>()) {
            destroy->DestroyObject();
        }
    }
}
