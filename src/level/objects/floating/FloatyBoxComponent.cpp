/*
 * Spawns two effects at the box as it is destroyed and then switches the blocks within
 * m_effectRadius to floating through their own FloatingComponent. The event for the box's removal
 * waits for OnKilled, when all siblings have heard OnDestroyed.
 */
#include "level/objects/floating/FloatyBoxComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/blocks/BlockSearch.h"
#include "level/objects/floating/FloatingComponent.h"
#include "level/objects/sticky/StickySpreaderBoxComponent.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(FloatyBoxComponent) {
    FIELDS(m_destroyParticles, m_effectRadius, m_conversionEffect);
    INJECTS(m_fxManager);
}

void FloatyBoxComponent::OnDestroyed() {
    m_fxManager->SpawnOptimizedFX(m_destroyParticles, GetTransform()->Position());
    m_fxManager->SpawnOptimizedFX(m_conversionEffect, GetTransform()->Position());
    for (const Ref<LevelObject>& block : BlockSearch::Around(GetTransform()->Position2D(), m_effectRadius)) {
        // Any one of these three components makes the object count as a block; whatever else the
        // search returns stays as it is.
        const bool isBlock = block->HasLevelComponent<BlockComponent>() ||
                             block->HasLevelComponent<DuplicatorComponent>() ||
                             block->HasLevelComponent<StickySpreaderBoxComponent>();
        const auto floating = block->GetLevelComponent<FloatingComponent>();
        // A block already afloat is left out, because setting the state again would destroy its
        // floating visuals and build them anew.
        if (isBlock && BlockSearch::IsConvertible(*block) && floating && !floating->IsFloating()) {
            floating->SetFloatingState(true);
        }
    }
}

void FloatyBoxComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}
