/*
 * Runs the one-way change from a parachuting pig to an ordinary one. Initialize applies the
 * parachuting gravity and listens to the canopy. A bird on the canopy, a contact of the pig itself
 * or cloning from a switched pig leads to SwitchToRegularPig, which restores physics and damage
 * rules and leaves visuals and animations to ShowRegularPig.
 */
#include "level/objects/pigs/ParachuteComponent.h"

#include "engine/async/Streams.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/pigs/Parachute.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(ParachuteComponent) {
    FIELDS(m_defaultGravityScale, m_parachutingGravityScale, m_parachuteVisuals, m_regularVisuals,
           m_regularAnimationController, m_parachute, m_invulnerableTimeAfterRelease,
           m_parachuteDestroyParticleTemplate, m_pigDestroyParticleTemplate, m_defaultIdleAnimations,
           m_pigSimplifiedSprite, m_occludedSpritePositionOverride, m_occludedSpriteScaleOverride, m_pigDefaultIdle);
    STATE(m_switched);
    INJECTS(m_fxManager, m_physicsComponent, m_idleAnimations, m_randomIdleAnims, m_damageComponent, m_pigComponent,
            m_occludedBySmoke, m_audioComponent);
}

void ParachuteComponent::Initialize() {
    m_physicsComponent->Body()->SetGravityScale(m_parachutingGravityScale);
    m_parachute->BirdCollisionObservable().Subscribe(this, [this] { SwitchToRegularPig(); });
}

// Contact with another pig of this kind doesn't count as landing, so two of them can touch in the
// air and stay under their parachutes. The test is for the component and not its state, so one
// that has already switched doesn't count either.
void ParachuteComponent::OnCollision(SceneObject* collisionObject, const std::vector<ContactPoint>&) {
    if (!collisionObject->GetComponent<ParachuteComponent>()) {
        SwitchToRegularPig();
    }
}

// Repeats the switch if the source has already made it; otherwise the parachute stays. The work is
// done before the observable is returned.
Observable<> ParachuteComponent::From(DuplicatorComponent*, LevelObject* source) {
    if (const auto original = source->GetLevelComponent<ParachuteComponent>(); original && original->m_switched) {
        SwitchToRegularPig();
    }
    return Streams::Just(Unit{});
}

void ParachuteComponent::SwitchToRegularPig() {
    // The exchange sets the flag and yields its old value, so only the first trigger gets through.
    // A bird hit reads false and goes on; the landing after it reads true and returns, without a
    // second sound, effect or invulnerable time.
    if (std::exchange(m_switched, true)) {
        return;
    }
    m_audioComponent->OnHit();
    m_physicsComponent->Body()->SetGravityScale(m_defaultGravityScale);
    // IsStandingStraight() measures against this direction from now on, which decides whether the
    // pig can worry or watch.
    m_pigComponent->SetUpDirection({0, 1});
    m_fxManager->SpawnOptimizedFX(m_parachuteDestroyParticleTemplate, GetTransform()->Position());
    m_fxManager->SpawnOptimizedFX(m_pigDestroyParticleTemplate, GetTransform()->Position());
    m_damageComponent->EnableDamage(false, m_invulnerableTimeAfterRelease);
    ShowRegularPig();
}

void ParachuteComponent::ShowRegularPig() {
    m_parachuteVisuals->SetActive(false);
    m_regularVisuals->SetActive(true);
    m_parachute->GetSceneObject()->SetActive(false);
    m_idleAnimations->SetNewController(m_regularAnimationController, m_pigDefaultIdle);
    // The hidden rig never finishes its idle, so the cycle has to be started again.
    m_idleAnimations->SetNewIdleAnimation(m_pigDefaultIdle);
    m_randomIdleAnims->OverrideIdleAnimations(m_defaultIdleAnimations);
    m_occludedBySmoke->SetSimplifiedSprite(m_pigSimplifiedSprite);
    m_occludedBySmoke->SetOverridePositionOn(true);
    m_occludedBySmoke->SetOverridePosition(m_occludedSpritePositionOverride);
    m_occludedBySmoke->SetOverrideScale(m_occludedSpriteScaleOverride);
}
