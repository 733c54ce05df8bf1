/*
 * Runs the box from its first damage to its end: the fuse animation plays, the wait passes, the
 * blocks around turn sticky and the box destroys itself.
 */
#include "level/objects/sticky/StickySpreaderBoxComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockSearch.h"
#include "level/objects/sticky/StickyComponent.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(StickySpreaderBoxComponent) {
    FIELDS(m_effectRadius, m_fuseTime, m_fuseAnimation, m_destructionParticle, m_stickyVisualsDelay);
    INJECTS(m_damageComponent, m_destroyComponent, m_fxManager);
}

void StickySpreaderBoxComponent::OnDamageStageChanged(int) {
    // exchange returns the old value, so only the first stage change lights the fuse and later
    // ones do nothing.
    if (!std::exchange(m_activated, true)) {
        Activate();
    }
}

void StickySpreaderBoxComponent::Activate() {
    // Keeps further hits from destroying the box before the fuse has run out and the glue has
    // spread.
    m_damageComponent->SetIndestructible(true);
    StartRoutine(StartFuse());
}

void StickySpreaderBoxComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

Routine StickySpreaderBoxComponent::StartFuse() {
    Animate();
    co_await Seconds(m_fuseTime);
    Effect();
    // Lifted before DestroyObject, so that the box is no longer indestructible when it is told to
    // go.
    m_damageComponent->SetIndestructible(false);
    m_destroyComponent->DestroyObject();
}

void StickySpreaderBoxComponent::Animate() {
    m_fuseAnimation->Play();
}

void StickySpreaderBoxComponent::ShowParticles() {
    m_fxManager->SpawnOptimizedFX(m_destructionParticle, GetTransform()->Position());
}

void StickySpreaderBoxComponent::Effect() {
    ShowParticles();
    for (const Ref<LevelObject>& block : BlockSearch::Around(GetTransform()->Position2D(), m_effectRadius)) {
        const auto sticky = block->GetLevelComponent<StickyComponent>();
        // Blocks that are already sticky are left out, since setting them again would pick and
        // flip their sprites anew.
        if (block != GetLevelObject() && sticky && !sticky->IsSticky()) {
            sticky->SetStickyState(true, m_stickyVisualsDelay);
        }
    }
}
