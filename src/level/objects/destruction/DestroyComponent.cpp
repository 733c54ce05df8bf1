/*
 * Carries out a death in a fixed order: effect, kill event, OnDestroyed to all siblings, then
 * OnKilled to all. Both overloads end in the same guarded body.
 */
#include "level/objects/destruction/DestroyComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/LevelObject.h"
#include "level/objects/Siblings.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(DestroyComponent) {
    OPTIONAL_FIELDS(destructionParticle);
    FIELDS(m_useObjectRotation);
    INJECTS(m_fxManager, m_destroyables);
}

void DestroyComponent::DestroyObject() {
    DestroyObject(GetTransform()->Position2D());
}

void DestroyComponent::DestroyObject(Vector2 spawnPos) {
    // A sibling, or the blast of a neighbour that it sets off, may ask again before this call has returned.
    if (std::exchange(m_destroying, true)) {
        return;
    }
    // The effect turns with the object only if m_useObjectRotation is set; otherwise it is spawned
    // at rotation 0.
    m_fxManager->SpawnOptimizedFX(destructionParticle, {spawnPos, 0},
                                  m_useObjectRotation ? GetTransform()->Rotation() : 0);
    EventManager::Send(Event_LevelObjectKilled(GetLevelObject()));
    Siblings::Tell(m_destroyables, &IDestroyable::OnDestroyed);
    Siblings::Tell(m_destroyables, &IDestroyable::OnKilled);
    // Set last, and neither flag is reset here, so each later call ends at the guard above.
    m_destroyed = true;
}
