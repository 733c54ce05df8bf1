/*
 * Gives a block its screws, its connection points and a way to spawn debris. Setup first dresses
 * the hinges for the material and then settles the connection point preset from the immovable
 * state. A later change of that state runs the second step again. SetupMaterial is virtual, so a
 * derived block can add its own look to the same pass.
 */
#include "level/objects/blocks/HingedBlock.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "level/model/LevelObject.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"
#include "level/objects/blocks/BlockDebris.h"
#include "level/objects/blocks/BlockTemplateVisual.h"
#include "level/objects/joints/ConnectionPointController.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(HingedBlock) {
    FIELDS(viewData, selectedConnectionPointPreset);
    OPTIONAL_FIELDS(debrisParticle, connectionPointController);
    INJECTS(m_fxManager, m_gameDatabase, m_materialComponent, m_physicsComponent);
}

void HingedBlock::Setup() {
    Super::Setup();
    SetupMaterial();
    SetupImmovable();
}

void HingedBlock::OnImmovableStateChanged(bool immovable) {
    if (!immovable) {
        // The preset has to be cleared before SetupImmovable, which only ever sets Both and would
        // otherwise leave a freed block showing its old points.
        SetConnectionPointPreset(ConnectionPointPreset::None);
    }
    SetupImmovable();
}

void HingedBlock::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
}

void HingedBlock::SetConnectionPointPreset(ConnectionPointPreset preset) {
    selectedConnectionPointPreset = preset;
    // Without a physics component the preset is still stored.
    if (m_physicsComponent) m_physicsComponent->ForgetHinge();
}

BlockMaterial HingedBlock::CurrentMaterial() const {
    return m_materialComponent->BlockMaterial();
}

void HingedBlock::SetupMaterial() {
    // The controller is optional; a block without one has no screws to dress.
    if (!connectionPointController) {
        return;
    }
    for (const auto& hinge : connectionPointController->HingeDatas()) {
        hinge.view->SetMaterial(m_gameDatabase->Assets().BlockRivetMat);
        hinge.view->SetSprite(viewData->GetSkrewSprite(CurrentMaterial()));
        hinge.view->SetColor(viewData->GetSelfshadowColor(CurrentMaterial()));
    }
}

void HingedBlock::SetupImmovable() {
    if (m_physicsComponent->IsImmovable()) {
        // Being immovable overrides any preset chosen earlier, so a block set to None still gets
        // Both.
        SetConnectionPointPreset(ConnectionPointPreset::Both);
    }
    if (connectionPointController) {
        // The hinges are redrawn in either case, since the preset may have changed before this
        // call.
        connectionPointController->UpdateRepresentation(selectedConnectionPointPreset);
    }
}

void HingedBlock::SpawnDebris(const BlockDebrisEmitersSetter* debris) const {
    // Having no debris template is allowed and spawns nothing. The effect appears with the block's
    // own position and rotation.
    if (debris) {
        m_fxManager->SpawnOptimizedFX(debris->GetDebris(CurrentMaterial()), GetTransform()->Position(),
                                      GetTransform()->Rotation());
    }
}
