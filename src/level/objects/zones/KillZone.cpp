/*
 * Handles whatever stays in contact with an edge of the playfield. Check is called repeatedly for
 * as long as the contact lasts, filters by layer and game state, and then treats the object as
 * debris, bird or level object. Birds are destroyed or reflected according to the zone's mode, and
 * level objects go through their DestroyComponent or, for coins, an event.
 */
#include "level/objects/zones/KillZone.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "level/birds/Bird.h"
#include "level/birds/BirdController.h"
#include "level/characters/magician/MagicianPigComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/collectables/CoinComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/destruction/DestroyComponent.h"

DESCRIBE(KillZone) {
    type.Field("Direction", &KillZone::m_direction);
    FIELDS(IsCart, killOthers, killDebris, birdInteractionMode, damageMultiplier);
    INJECTS(m_gameManager, m_birdController);
}

void KillZone::OnTriggerExit(const Collision& collision) {
    if (collision.otherObject && collision.otherObject->GetComponent<Bird>()) {
        // The bird has left, so the next one to come in, or the same one returning, can be handled
        // again.
        m_ignoreBird = false;
    }
}

bool KillZone::IsWorking() const {
    const GameState state = m_gameManager->GameState();
    // While the cart rolls on, only a zone with IsCart set works; in the other two states they all
    // do.
    return state == GameState::PlayerTurn || state == GameState::BirdAttack ||
           (state == GameState::RollToNextCheckpoint && IsCart);
}

void KillZone::Check(SceneObject* other) {
    if (!other || other->Layer() == "Ground" || !IsWorking()) {
        return;
    }
    if (killDebris && other->Layer() == "Debris") {
        Destroy(other);
    }
    if (const auto bird = other->GetComponent<Bird>()) {
        CheckBird(*bird);
    }
    // Not an alternative to the bird check: an object that is both goes through both.
    if (const auto levelObject = other->GetComponentInParent<LevelObject>();
        levelObject && levelObject->Initialized()) {
        CheckLevelObject(*levelObject);
    }
}

void KillZone::CheckBird(Bird& bird) {
    // The contact is reported again while the bird is still inside. Without the flag a second
    // reflection would turn it back towards the edge.
    if (bird.IsPerformingAbility() || m_ignoreBird) {
        return;
    }
    if (birdInteractionMode == BirdInteractionMode::Bounce) {
        BounceBird(&bird);
    } else if (birdInteractionMode == BirdInteractionMode::Kill) {
        m_birdController->DestroyBird(&bird);
    }
}

void KillZone::CheckLevelObject(LevelObject& levelObject) const {
    // When OnEnterKillzone returns true, the magician is left alone here.
    if (const auto magician = levelObject.GetLevelComponent<MagicianPigComponent>();
        magician && magician->OnEnterKillzone()) {
        return;
    }
    if (const auto damage = levelObject.GetLevelComponent<DamageComponent>(); damage && damage->NoDamageFlag()) {
        return;
    }
    // With killOthers off, a coin still reaches the second branch, so its destroy event is sent
    // either way unless DestroyObject takes over.
    if (const auto destroy = levelObject.GetLevelComponent<DestroyComponent>(); destroy && killOthers) {
        destroy->DestroyObject();
    } else if (levelObject.HasLevelComponent<CoinComponent>()) {
        EventManager::Send(Event_LevelObjectDestroy(&levelObject));
    }
}

void KillZone::BounceBird(Bird* bird) {
    const bool isSide = m_direction == KillZoneDirection::Left || m_direction == KillZoneDirection::Right;
    const auto body = bird->GetComponent<PhysicsBody>();
    // Only the part of the velocity across the edge is turned: (5, 2) becomes (-5, 2) at a side
    // and (5, -2) at the top or bottom. The bird must have a PhysicsBody.
    body->SetVelocity(Math::Reflect(body->Velocity(), isSide ? Vector2(1, 0) : Vector2(0, 1)));
    m_ignoreBird = true;
}

bool KillZone::IsNearRightEdge(Vector2 point, float radius) {
    constexpr int MostZones = 5;
    const Physics::ColliderList zones = Physics::OverlapCircle(point, radius, {"KillZone"}, MostZones);
    return std::ranges::any_of(zones, [](const Ref<Collider>& collider) {
        const auto zone = collider->GetComponent<KillZone>();
        return zone && zone->Direction() == KillZoneDirection::Right;
    });
}
