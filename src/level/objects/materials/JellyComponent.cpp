/*
 * Keeps a physics material of its own for a jelly character and rewrites its bounciness over time.
 * It starts at zero and takes the material's own value at the first bird hit, while collisions set
 * it from JellyBounce.
 */
#include "level/objects/materials/JellyComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/materials/JellyBounce.h"

DESCRIBE(JellyComponent) {
    FIELDS(m_physicsJellyMaterial2D);
    INJECTS(m_gameDatabase, m_physicsComponent, m_collisionComponent);
}

float JellyComponent::GetDamageMultiplierToInstigator() const {
    return m_gameDatabase->Config().DamageMultiplierToSelfWhenInstigatorWhenHitByJELLY;
}

void JellyComponent::Setup() {
    Super::Setup();
    SetupMaterial();
    // Has to follow SetupMaterial, because SetBounciness does nothing until the runtime material
    // exists.
    SetBounciness(0);
}

void JellyComponent::SetupMaterial() {
    m_physicsMaterialRuntime = m_physicsJellyMaterial2D;
    m_physicsComponent->SetPhysicsMaterial(*m_physicsMaterialRuntime);
    m_physicsComponent->SetAngularDrag(JellyBounce::AngularDrag);
}

void JellyComponent::Tick() {
    // A body at rest may get no new collisions, so the bounciness is brought up to date here as
    // the time since its last static contact grows.
    if (m_firstHitDone && JellyBounce::IsResting(*m_gameDatabase, *m_physicsComponent->Body())) {
        UpdateBounciness();
    }
}

void JellyComponent::OnFirstBirdHit() {
    m_firstHitDone = true;
    SetBounciness(m_physicsJellyMaterial2D.bounciness);
}

void JellyComponent::OnCollision(SceneObject*, const std::vector<ContactPoint>&) {
    UpdateBounciness();
}

void JellyComponent::SetBounciness(float bounciness) {
    if (m_physicsMaterialRuntime) {
        m_physicsMaterialRuntime->bounciness = bounciness;
        m_physicsComponent->SetPhysicsMaterial(*m_physicsMaterialRuntime);
    }
}

void JellyComponent::UpdateBounciness() {
    SetBounciness(JellyBounce::Bounciness(*m_gameDatabase, *m_collisionComponent));
}
