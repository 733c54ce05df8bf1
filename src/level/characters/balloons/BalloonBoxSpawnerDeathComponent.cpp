/*
 * Sorts each collision by the layer of what was struck. Ground leads straight to the spawner's own
 * effect, while a block plays its effect first, and only if it carries the marker component; other
 * contacts end without effect.
 */
#include "level/characters/balloons/BalloonBoxSpawnerDeathComponent.h"

#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(BallonSpawnerHitComponent) {
    OPTIONAL_FIELDS(m_BalloonBoxBaseDeathParticles);
}

DESCRIBE(BalloonBoxSpawnerDeathComponent) {
    OPTIONAL_FIELDS(m_spawnerDeathParticles);
    INJECTS(m_fxManager);
}

void BalloonBoxSpawnerDeathComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>&) {
    constexpr int MaxCopies = 2;
    if (collisionObject->Layer() == "Ground") return InstantiateDeathEffect();
    const auto struck = collisionObject->GetComponent<BallonSpawnerHitComponent>();
    if (collisionObject->Layer() != "Block" || !struck) return;

    // Stored in a member because the block's effect is handed this transform as well as its
    // present position and rotation.
    m_collisionTransform = struck->GetTransform();
    m_fxManager->SpawnFX(struck->BalloonBoxBaseDeathParticles(), m_collisionTransform->Position(),
                         m_collisionTransform->Rotation(), m_collisionTransform.Get(), {}, MaxCopies);
    InstantiateDeathEffect();
}

void BalloonBoxSpawnerDeathComponent::InstantiateDeathEffect() const {
    // The particles are an optional field, so a spawner without them plays nothing here.
    if (m_spawnerDeathParticles)
        m_fxManager->SpawnOptimizedFX(m_spawnerDeathParticles, GetTransform()->Position(), GetTransform()->Rotation());
}
