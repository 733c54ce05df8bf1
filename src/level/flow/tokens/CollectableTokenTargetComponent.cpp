/*
 * Decides whether a block may carry a token and reports the token collected when the block is
 * destroyed, provided Activate was called first.
 */
#include "level/flow/tokens/CollectableTokenTargetComponent.h"

#include "level/objects/materials/MaterialComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/GoalEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(CollectableTokenTargetComponent) {
    OPTIONAL_FIELDS(m_target);
    FIELDS(m_disabled);
    INJECTS(m_material);
}

bool CollectableTokenTargetComponent::CanSpawn() const {
    // A block without a material component may carry a token; an indestructible one may not, as
    // its token could never be collected.
    return !m_disabled && !(m_material && m_material->BlockMaterial() == BlockMaterial::Indestructible);
}

Vector3 CollectableTokenTargetComponent::Position() const {
    return m_target ? m_target->Position() : GetTransform()->Position();
}

void CollectableTokenTargetComponent::Activate(const std::string& eventType) {
    m_eventType = eventType;
    m_activated = true;
}

void CollectableTokenTargetComponent::OnDestroyed() {
    // Blocks that were never given a token send nothing.
    if (!m_activated) return;
    EventManager::Send(Event_CollectableTokenCollected(m_eventType));
    m_destroySubject.Complete();
}
