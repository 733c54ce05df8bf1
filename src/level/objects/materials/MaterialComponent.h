/*
 * Declares the component that answers for a block's material: other components ask it for factors,
 * and it pushes physics settings to the sibling PhysicsComponent. SetMaterial is the way to change
 * the material while the level runs, since it updates the body, the siblings and the followers
 * together. The loading, first-hit, collision and tick hooks then adjust which block is followed
 * and how much the block bounces.
 */
#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/async/Subject.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "level/model/LevelObject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/contact/CollisionComponent.h"
#include "level/objects/contact/ICollidable.h"
#include "level/objects/damage/DamageInterfaces.h"
#include "level/objects/materials/IMaterialPropertiesChanged.h"
#include "level/objects/physics/PhysicsComponent.h"
#include "level/objects/physics/PhysicsInterfaces.h"

#include <optional>
#include <vector>

class CoreLevel;
class DuplicatorComponent;
class GameDatabase;

// What a block is made of: its grip and bounce, and its factors on damage, hitpoints and mass. Nothing bounces before
// the first bird has hit, so that towers settle. A block may follow the material of another.
class MaterialComponent : public LevelObjectComponent,
                          public IDamageInstigator,
                          public IDamageReceiver,
                          public IIndestructibleOverride,
                          public ICollidable,
                          public IMassMultiplier,
                          public IHitpointMultiplier,
                          public IFirstBirdHit,
                          public ILevelDataLoaded,
                          public ICloneableComponent,
                          public DataProvider<MaterialComponentData> {
    DESCRIBED(MaterialComponent, LevelObjectComponent)

public:
    ::BlockMaterial BlockMaterial() const { return blockMaterial; }
    // Renews the block's hitpoints, look and sound, but not its mass.
    void SetMaterial(::BlockMaterial newMaterial);
    // Every material given by SetMaterial, starting with the last one.
    Observable<::BlockMaterial> BlockMaterialObservable() const { return m_blockMaterialSubject; }

    // For the damage that this block deals when it is the one that hits.
    float GetDamageMultiplierWhenInstigator() const override;
    float GetDamageMultiplierToSelfWhenInstigator(bool ground) const override;
    float GetDamageMultiplierToInstigator() const override;
    // A factor of 0 cancels the damage that jelly receives, whatever the other factors are.
    float GetDamageMultiplierWhenReceiving() const override { return IsJelly() ? 0 : 1; }
    bool GetIndestructible() const override { return blockMaterial == ::BlockMaterial::Indestructible; }
    float GetMassMultiplier() const override;
    float GetHitpointsMultiplier() const override;

    void Setup() override;
    void Tick() override;
    void OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>& contacts) override;
    void OnFirstBirdHit() override;
    void OnLevelDataLoaded(CoreLevel& level) override;
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;

private:
    void ApplyData(const MaterialComponentData& data) override;
    void FillData(MaterialComponentData& data) override;
    bool IsJelly() const { return blockMaterial == ::BlockMaterial::Jelly; }
    // Has to run again whenever blockMaterial or m_firstHitDone changes, or a jelly block could
    // stay idle and never settle its bounce.
    void WatchForRest();
    // The unchanged physics material for the current block material, with its full bounciness.
    PhysicsMaterial SourceMaterial() const;
    void SetupMaterial();
    void SetBounciness(float bounciness);
    void UpdateBounciness();
    void Follow(::BlockMaterial material);

    ::BlockMaterial blockMaterial = ::BlockMaterial::None;
    // Found from the id below once the level data is loaded, unless it was set as a field. Empty
    // if the block follows none.
    Ref<MaterialComponent> m_copyMaterialFrom;
    // 0 means that no block is named. FillData writes the id back, not the reference.
    int m_copyMaterialFromId = 0;
    Inject<GameDatabase> m_gameDatabase;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    InjectSiblings<IMaterialPropertiesChanged> m_materialProperties;
    // Holds one value, so that a late subscriber gets the last material and not the whole history.
    ReplaySubject<::BlockMaterial> m_blockMaterialSubject{1};
    // This block's own copy, empty until SetupMaterial first runs. Bounciness is changed here and
    // never in the shared asset.
    std::optional<PhysicsMaterial> m_physicsMaterialRuntime;
    // Set by the first bird hit and not cleared again here.
    bool m_firstHitDone = false;
    // True while SetMaterial runs, so that Follow can break a ring of followers.
    bool m_applying = false;
};
