/*
 * Applies a block's material to its body and passes changes on. Data loading only stores the
 * material; Setup or SetMaterial then gives the body a runtime copy of the matching physics
 * material, whose bounciness changes later without touching the shared asset. SetMaterial also
 * tells the siblings and emits to the blocks that follow this one. Setup sets the bounciness to
 * zero, the first bird hit restores it, and from then on jelly alone keeps ticking to have its
 * bounce updated at rest.
 */
#include "level/objects/materials/MaterialComponent.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/model/CoreLevel.h"
#include "level/model/data/MaterialMultiplier.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"
#include "level/objects/Siblings.h"
#include "level/objects/materials/JellyBounce.h"

namespace {

// For all but jelly, which takes its angular drag from JellyBounce.
constexpr float SolidAngularDrag = 0.05f;

} // namespace

DESCRIBE(MaterialComponent) {
    FIELDS(blockMaterial);
    OPTIONAL_FIELDS(m_copyMaterialFrom);
    INJECTS(m_gameDatabase, m_physicsComponent, m_collisionComponent, m_materialProperties);
}

void MaterialComponent::ApplyData(const MaterialComponentData& data) {
    // Nothing reaches the body here; Setup does that once the level is being set up.
    blockMaterial = data.material;
    m_copyMaterialFromId = data.copyMaterialFromId;
}

void MaterialComponent::FillData(MaterialComponentData& data) {
    data.material = blockMaterial;
    data.copyMaterialFromId = m_copyMaterialFromId;
}

void MaterialComponent::OnLevelDataLoaded(CoreLevel& level) {
    // An id of 0 names no source and leaves a reference that is already set as it is.
    if (m_copyMaterialFromId != 0) {
        m_copyMaterialFrom = level.GetLevelInstance<MaterialComponent>(m_copyMaterialFromId);
    }
    if (m_copyMaterialFrom) {
        // The subject replays its last value, so a source that was given a material before this
        // still passes it on. One whose material came only from its data has emitted nothing, and
        // is followed from its next SetMaterial.
        m_copyMaterialFrom->BlockMaterialObservable().Subscribe(this, &MaterialComponent::Follow);
    }
}

// Blocks that follow each other in a ring would pass the material round for ever.
void MaterialComponent::Follow(::BlockMaterial material) {
    // If A and B follow each other, A.SetMaterial emits to B, B emits back to A, and A stops here
    // because its own call is still running.
    if (!m_applying) {
        SetMaterial(material);
    }
}

void MaterialComponent::SetMaterial(::BlockMaterial newMaterial) {
    // The former value is put back at the end instead of false, so that a nested call made by a
    // listener does not lift the guard while the outer call is still running.
    const bool wasApplying = std::exchange(m_applying, true);
    blockMaterial = newMaterial;
    // The body comes first, so that siblings and followers that react find the new material
    // already in place.
    SetupMaterial();
    Siblings::Tell(m_materialProperties, &IMaterialPropertiesChanged::OnMaterialPropertiesChanged);
    m_blockMaterialSubject.Emit(newMaterial);
    m_applying = wasApplying;
    // A change to or from jelly decides whether the block has to tick.
    WatchForRest();
}

Observable<> MaterialComponent::From(DuplicatorComponent*, LevelObject* source) {
    // Going through SetMaterial lets the copy's siblings and followers hear of it. A source
    // without this component leaves the copy's material alone.
    if (const auto original = source->GetLevelComponent<MaterialComponent>()) {
        SetMaterial(original->blockMaterial);
    }
    return Streams::Just(Unit{});
}

float MaterialComponent::GetDamageMultiplierWhenInstigator() const {
    const CoreLevelConfig& config = m_gameDatabase->Config();
    return MaterialMultiplier{.metal = config.DamageMultiplierWhenInstigatorMETAL,
                              .wood = config.DamageMultiplierWhenInstigatorWOOD,
                              .glass = config.DamageMultiplierWhenInstigatorGLASS,
                              .jelly = config.DamageMultiplierWhenInstigatorJELLY}
        .Of(blockMaterial);
}

float MaterialComponent::GetDamageMultiplierToInstigator() const {
    const CoreLevelConfig& config = m_gameDatabase->Config();
    // Picked by this block's own material, as the thing that was hit, and not by that of the
    // instigator.
    return MaterialMultiplier{.metal = config.DamageMultiplierToSelfWhenInstigatorWhenHitByMETAL,
                              .wood = config.DamageMultiplierToSelfWhenInstigatorWhenHitByWOOD,
                              .glass = config.DamageMultiplierToSelfWhenInstigatorWhenHitByGLASS,
                              .jelly = config.DamageMultiplierToSelfWhenInstigatorWhenHitByJELLY}
        .Of(blockMaterial);
}

float MaterialComponent::GetDamageMultiplierToSelfWhenInstigator(bool ground) const {
    const CoreLevelConfig& config = m_gameDatabase->Config();
    // The floor factor counts only for hits on the ground. With a material factor of 0.5 and a
    // floor factor of 0.2, the ground gives 0.1 and anything else 0.5.
    const float floorFactor = IsJelly() ? config.BlockFloorDamageMultiplierJelly : config.BlockFloorDamageMultiplier;
    return m_gameDatabase->GetDamageToSelfMultiplier(blockMaterial) * (ground ? floorFactor : 1);
}

float MaterialComponent::GetMassMultiplier() const {
    // PhysicsComponent reads this inside SetMass, so a later change of material does not alter the
    // mass until SetMass runs again.
    return m_gameDatabase->GetMassMultiplier(blockMaterial);
}

float MaterialComponent::GetHitpointsMultiplier() const {
    return m_gameDatabase->GetHitpointsMultiplier(blockMaterial);
}

void MaterialComponent::Setup() {
    Super::Setup();
    // Must come before SetBounciness, which does nothing while there is no runtime copy.
    SetupMaterial();
    SetBounciness(0);
    WatchForRest();
}

void MaterialComponent::OnFirstBirdHit() {
    m_firstHitDone = true;
    // The runtime copy's bounciness was set to zero in Setup, so the proper value has to come from
    // the source again.
    SetBounciness(SourceMaterial().bounciness);
    WatchForRest();
}

// Only jelly after the first hit has anything to do in a frame: settle its bounce once it rests.
void MaterialComponent::WatchForRest() {
    SetTickIdle(!m_firstHitDone || !IsJelly());
}

void MaterialComponent::Tick() {
    if (m_firstHitDone && IsJelly() && JellyBounce::IsResting(*m_gameDatabase, *m_physicsComponent->Body())) {
        UpdateBounciness();
    }
}

void MaterialComponent::OnCollision(SceneObject*, const std::vector<ContactPoint>&) {
    if (IsJelly()) {
        UpdateBounciness();
    }
}

PhysicsMaterial MaterialComponent::SourceMaterial() const {
    const GameDatabaseConfig& assets = m_gameDatabase->Assets();
    // Jelly ignores the block's own normal material. Other blocks prefer it and fall back to the
    // shared asset. The result is a copy, so the caller may change it.
    return IsJelly() ? assets.JellyBlockMaterial
                     : m_physicsComponent->PhysicsMaterialNormal().value_or(assets.NormalBlockMaterial);
}

void MaterialComponent::SetupMaterial() {
    m_physicsMaterialRuntime = SourceMaterial();
    m_physicsComponent->SetPhysicsMaterial(*m_physicsMaterialRuntime);
    // This also becomes the angular drag that ResetDrag goes back to.
    m_physicsComponent->SetAngularDrag(IsJelly() ? JellyBounce::AngularDrag : SolidAngularDrag);
}

void MaterialComponent::SetBounciness(float bounciness) {
    if (m_physicsMaterialRuntime) {
        m_physicsMaterialRuntime->bounciness = bounciness;
        // The body has to be handed the changed copy again, which also tells the siblings that
        // listen for physics changes.
        m_physicsComponent->SetPhysicsMaterial(*m_physicsMaterialRuntime);
    }
}

void MaterialComponent::UpdateBounciness() {
    SetBounciness(JellyBounce::Bounciness(*m_gameDatabase, *m_collisionComponent));
}
