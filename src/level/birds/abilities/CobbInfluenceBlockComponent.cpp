/*
 * Lights a block by parenting a pooled effect to it, and gives the effect back to the pool when
 * the light goes out.
 */
#include "level/birds/abilities/CobbInfluenceBlockComponent.h"

#include "core/util/pools/SceneObjectPool.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(CobbInfluenceBlockComponent) {
    FIELDS(m_CobbInfluenceParticles);
}

void CobbInfluenceBlockComponent::Show() {
    // A second effect would replace the reference to the first, which could then not be returned.
    if (IsShown()) return;
    m_particlesInstance = SceneObjectPool::New(m_CobbInfluenceParticles);
    Transform& effect = *m_particlesInstance->GetTransform();
    effect.SetParent(GetTransform(), Keep::Local);
    effect.SetLocalPosition(Vector3(0));
    effect.SetLocalRotation(0);
    m_particlesInstance->GetComponentInChildren<ClipPlayer>()->Play();
}

void CobbInfluenceBlockComponent::Hide() {
    // The reference is emptied first, so a repeated Hide does nothing.
    if (const Ref<SceneObject> effect = std::exchange(m_particlesInstance, nullptr)) SceneObjectPool::Dispose(effect);
}
