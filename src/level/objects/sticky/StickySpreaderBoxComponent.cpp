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
    if (!std::exchange(m_activated, true)) {
        StartRoutine(StartFuse());
    }
}

void StickySpreaderBoxComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

Routine StickySpreaderBoxComponent::StartFuse() {
    m_damageComponent->SetIndestructible(true);
    m_fuseAnimation->Play();
    co_await Seconds(m_fuseTime);
    Effect();
    m_damageComponent->SetIndestructible(false);
    m_destroyComponent->DestroyObject();
}

void StickySpreaderBoxComponent::Effect() {
    m_fxManager->SpawnOptimizedFX(m_destructionParticle, GetTransform()->Position());
    for (const Ref<LevelObject>& block : BlockSearch::Around(GetTransform()->Position2D(), m_effectRadius)) {
        const auto sticky = block->GetLevelComponent<StickyComponent>();
        if (block != GetLevelObject() && sticky && !sticky->IsSticky()) {
            sticky->SetStickyState(true, m_stickyVisualsDelay);
        }
    }
}
