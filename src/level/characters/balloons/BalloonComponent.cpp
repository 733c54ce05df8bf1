/*
 * Switches the balloon's rigidbody simulation off while it is trapped and on again at release, and
 * reports its destruction as an event.
 */
#include "level/characters/balloons/BalloonComponent.h"

#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/objects/physics/PhysicsComponent.h"

DESCRIBE(BalloonComponent) {
    INJECTS(m_gameManager, m_physicsComponent);
}

void BalloonComponent::Trap() {
    m_isTrapped = true;
    m_physicsComponent->SimulateRigidbody(false);
}

void BalloonComponent::ReleaseWhenTrapped() {
    m_isTrapped = false;
    m_physicsComponent->SimulateRigidbody(true);
    // Released balloons move under the current checkpoint, so they no longer hang on the parent
    // they had while trapped.
    GetTransform()->SetParent(m_gameManager->CurrentCheckpoint()->GetTransform());
}

void BalloonComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}
