/*
 * Decides when a thrown builder starts to build, and leaves the building itself to the injected
 * implementation. Contacts pass a short start delay, then HandleCollision checks what was hit and
 * either activates the implementation, gives up on the ground, or waits for another contact. A
 * timer collects the goal if nothing was activated in time.
 */
#include "level/characters/builders/BuilderComponent.h"

#include <vector>

#include "core/events/records/LevelObjectEvents.h"
#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/flow/cart/Cart.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/destruction/DestroyComponent.h"

DESCRIBE(BuilderComponent) {
    FIELDS(m_autoDestructionTime, m_canBuildDelay);
    STATE(m_activated);
    INJECTS(m_builderImplementation, m_destroyComponent, m_cart);
}

void BuilderComponent::StartLevelObject() {
    Super::StartLevelObject();
    m_startTime = Time::Now();
    After(WhileActive(), Seconds(m_autoDestructionTime), [this] {
        if (!m_activated) CollectGoal();
    });
}

void BuilderComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) {
    if (Time::Now() <= m_startTime + m_canBuildDelay) return;
    // Without contact points the normal is zero, so implementations can receive one.
    const ContactPoint contact = contacts.empty() ? ContactPoint{.normal = Vector2(0)} : contacts.front();
    HandleCollision(*collisionObject, contact.point, contact.normal);
}

void BuilderComponent::HandleCollision(const SceneObject& other, Vector2 contactPoint, Vector2 contactNormal) {
    if (m_activated || m_destroyComponent->IsDestroyed()) return;
    const Ref<LevelObject> target = other.GetComponent<LevelObject>();
    if (other.Layer() == "Ground") {
        // Ground is final: a builder that can't build there gives up its goal and is destroyed,
        // while an unsuitable block is merely ignored.
        if (!m_builderImplementation->CanActivate() || m_cart->IsInCartZone(GetTransform()->Position2D())) {
            CollectGoal();
            return m_destroyComponent->DestroyObject();
        }
    } else {
        const bool isBlock = other.Layer() == "Block" || other.Layer() == "OnlyBlockCollision";
        if (!isBlock || !target || !m_builderImplementation->CanActivateWhenCollidingWith(*target)) return;
    }

    m_builderImplementation->FreezeBuilder();
    // Set before Activate, so contacts that arrive during the building are turned away above.
    m_activated = true;
    m_builderImplementation->Activate(target, contactPoint, contactNormal);
}

void BuilderComponent::CollectGoal() {
    // Both the timer and a failed landing can get here, and the exchange lets only the first
    // through.
    if (!std::exchange(m_goalCollected, true)) m_builderImplementation->CollectGoal(m_activated);
}

void BuilderComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

float BuilderComponent::GetDamageMultiplierToReceiverWhenInstigator(LevelObject* receiver) const {
    // Blocks take no damage from a builder; other receivers, and a null one, keep the plain factor
    // of 1.
    return receiver && receiver->HasLevelComponent<BlockComponent>() ? 0 : 1;
}
