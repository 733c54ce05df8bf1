/*
 * Looks through the current checkpoint's objects on every frame, once the level is ready, and
 * releases those that are left of and above a corner placed relative to the cart. Each is released
 * from whatever holds it: floating, a chain anchor, a joint or a fixed body. As the test is by
 * position alone, objects are caught whether they drift into the zone or the cart moves on.
 */
#include "level/objects/zones/BehindCartZone.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/characters/firefly/FireflyMotherComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/cart/Cart.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/Chain.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/floating/FloatingComponent.h"
#include "level/objects/joints/JointComponent.h"
#include "level/objects/joints/JointManager.h"
#include "level/objects/physics/PhysicsComponent.h"

DESCRIBE(BehindCartZone) {
    FIELDS(m_xOffset, m_yOffset);
    INJECTS(m_gameManager, m_chainManager, m_jointManager);
}

void BehindCartZone::OnAwake() {
    EventManager::Connect(SimpleEvent::LevelDecorationGenerated, this, &BehindCartZone::OnLevelReady);
}

void BehindCartZone::OnFrame() {
    if (m_ready && m_gameManager->CurrentCheckpoint()) {
        CheckObjects(*m_gameManager->CurrentCheckpoint());
    }
}

void BehindCartZone::CheckObjects(const Checkpoint& checkpoint) {
    static const LayerMask Skipped{"Rope", "Ground", "Chain", "NoCollision"};
    // With the cart at (10, 2) and offsets of (-3, 1) the corner is (7, 3): an object at (6, 4) is
    // in the zone, while (8, 4) is too far right and (6, 2) too low. Positions exactly on an edge
    // are outside.
    const Vector2 corner = Vector2(Cart::GetCartPositionWP(checkpoint)) + Vector2(m_xOffset, m_yOffset);
    // Found first and set free after, since setting one free may change the list.
    std::vector<Ref<LevelObject>> behind;
    const std::vector<Ref<LevelObject>>& objects = checkpoint.LevelObjects();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        const LevelObject* levelObject = *object;
        // The checkpoint's list can hold null entries.
        if (!levelObject) {
            continue;
        }
        const Vector2 position = levelObject->Position();
        if (position.x < corner.x && position.y > corner.y &&
            !Skipped.Contains(levelObject->GetSceneObject()->Layer()) &&
            !levelObject->HasLevelComponent<FireflyMotherComponent>()) {
            behind.push_back(*object);
        }
    }
    for (LevelObject* levelObject : behind) {
        if (levelObject) SetFree(*levelObject);
    }
}

// Runs again on each frame that the object stays in the zone, so each step first tests whether
// there is still something to release.
void BehindCartZone::SetFree(LevelObject& levelObject) {
    if (const auto floating = levelObject.GetLevelComponent<FloatingComponent>(); floating && floating->IsFloating()) {
        floating->SetFloatingState(false);
    }
    if (const auto anchor = levelObject.GetLevelComponent<AnchorComponent>()) {
        // An indestructible chain keeps its anchor, even in the zone.
        if (const Ref<Chain> chain = m_chainManager->GetChainAttachedToObject(anchor);
            chain && !chain->Indestructible()) {
            chain->DisconnectAnchor(anchor);
        }
    }
    if (PhysicsComponent* physics = levelObject.GetLevelComponent<PhysicsComponent>()) {
        // One joint goes per call; an object with several loses the next on a later frame.
        if (const Ref<JointComponent> joint = m_jointManager->GetJointAttachedToObject(physics)) {
            joint->RemoveJoint();
        }
        if (physics->IsHinged() || physics->IsImmovable()) {
            physics->SetImmovable(false, true);
        }
    }
}
