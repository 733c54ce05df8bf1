/*
 * Connects escort places to the running level. EscortToTarget turns its stored id into a hook once
 * the level data is loaded. EscortToArea follows the game state to learn which checkpoint is
 * played, and holds movers in its trigger only while that is its own.
 */
#include "level/objects/rails/Escorts.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/objects/rails/MoveAlongRail.h"
#include "level/objects/rails/RailHook.h"

DESCRIBE(EscortToTarget) {}

DESCRIBE(EscortToArea) {
    STATE(completed);
    INJECTS(m_gameManager);
}

DESCRIBE(Door) {}

void EscortToTarget::OnLevelDataLoaded(CoreLevel& level) {
    railHook = level.GetLevelInstance<RailHook>(railHookId);
}

void EscortToArea::OnEnable() {
    EventManager::AsObservable<Event_GameStateChanged>().Subscribe(
        WhileEnabled(), [this](const Event_GameStateChanged& change) { OnGameStateChanged(change); });
}

void EscortToArea::OnStart() {
    parentCheckpoint = GetComponentInParent<Checkpoint>();
}

void EscortToArea::OnGameStateChanged(const Event_GameStateChanged& change) {
    // Coming back from a pause resumes a roll and doesn't begin one, so the index is left alone.
    if (change.newState == GameState::RollToNextCheckpoint && change.oldState != GameState::Paused &&
        m_gameManager->NextCheckpoint()) {
        currentCheckpointIndex = m_gameManager->NextCheckpoint()->Index();
    }
}

void EscortToArea::OnTriggerEnter(const Collision& collision) {
    // The mover is tested first, so other objects don't use up the one colour change. Swapping red
    // and green makes (1, 0, 0) into (0, 1, 0), and a second swap would undo it.
    if (collision.otherObject->GetComponent<MoveAlongRail>() && !std::exchange(completed, true)) {
        const auto sprite = GetComponent<SpriteRenderer>();
        const Color color = sprite->GetColor();
        sprite->SetColor({color.g, color.r, color.b, color.a});
    }
}

void EscortToArea::OnTriggerStay(const Collision& collision) {
    const auto mover = collision.otherObject->GetComponent<MoveAlongRail>();
    // Touching the trigger isn't enough: the mover's own position must lie inside.
    if (mover && parentCheckpoint && parentCheckpoint->Index() == currentCheckpointIndex &&
        GetComponent<Collider>()->Contains(mover->GetTransform()->Position2D())) {
        mover->FreezeForSomeTime();
    }
}
