/*
 * Ties the look of a block to the way it is held. The connection point preset is the shared state:
 * IsImmovable and IsHinged are both worked out from it on demand, and derived classes change it
 * through SetConnectionPointPreset. Material changes lead to SetupMaterial, and destruction leads
 * to SpawnDebris with the block's own debris.
 */
#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/objects/destruction/IDestroyable.h"
#include "level/objects/materials/IMaterialPropertiesChanged.h"
#include "level/objects/materials/MaterialComponent.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/physics/PhysicsInterfaces.h"

class BlockDebrisEmitersSetter;
class BlockTemplateVisual;
class ConnectionPointController;
class FXManager;
class GameDatabase;

// What both kinds of block look share: the screws that hinge or fix the block, and its debris.
class HingedBlock : public LevelObjectComponent,
                    public IDestroyable,
                    public IImmovableOverride,
                    public IImmovable,
                    public IMaterialPropertiesChanged {
    DESCRIBED(HingedBlock, LevelObjectComponent)

public:
    // May be empty.
    Ref<::ConnectionPointController> ConnectionPointController() const { return connectionPointController; }
    // Both counts as hinged as well as immovable, so a caller that needs a block free to swing has
    // to ask both questions.
    bool IsImmovable() const override { return selectedConnectionPointPreset == ConnectionPointPreset::Both; }
    bool IsHinged() const override { return selectedConnectionPointPreset != ConnectionPointPreset::None; }

    void Setup() override;
    void OnImmovableStateChanged(bool immovable) override;
    void OnMaterialPropertiesChanged() override { SetupMaterial(); }
    // SpawnDebris takes the debris as an argument, so a derived class can spawn another set
    // although debrisParticle is private.
    void OnDestroyed() override { SpawnDebris(debrisParticle); }
    void OnKilled() override;

protected:
    // An override also runs on each OnMaterialPropertiesChanged, so it must bear being called
    // repeatedly.
    virtual void SetupMaterial();
    void SpawnDebris(const BlockDebrisEmitersSetter* debris) const;
    BlockMaterial CurrentMaterial() const;
    // Every change of the preset goes through here, since the physics part keeps whether it hinges.
    void SetConnectionPointPreset(ConnectionPointPreset preset);

    Ref<BlockTemplateVisual> viewData;
    // With None the block is neither hinged nor immovable.
    ConnectionPointPreset selectedConnectionPointPreset = ConnectionPointPreset::None;

private:
    void SetupImmovable();

    Ref<BlockDebrisEmitersSetter> debrisParticle;
    Ref<::ConnectionPointController> connectionPointController;
    Inject<FXManager> m_fxManager;
    Inject<GameDatabase> m_gameDatabase;
    InjectSibling<MaterialComponent> m_materialComponent;
    InjectSibling<PhysicsComponent> m_physicsComponent;
};
