/*
 * Sets off the blast on the first touch, then runs the shake, sound, particles and cloud handling
 * that go with it, and ends by destroying the bird. The blast's radii and strengths live in the
 * ContactExplosion component, so anger alters them there, while this class picks the matching
 * particle and screen effect size.
 */
#include "level/birds/abilities/Tumbo.h"

#include "core/events/records/BirdEvents.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "level/birds/abilities/ContactExplosion.h"
#include "level/presentation/effects/FXManager.h"
#include "level/presentation/postprocess/PostProcessingStack.h"

DESCRIBE(Tumbo) {
    FIELDS(explosion, hitParticle, hitParticleAngered, m_hitPostProcessingEffect, m_hitPostProcessingEffectSizeNormal,
           m_hitPostProcessingEffectSizeAngered);
}

void Tumbo::ActivateGrumbleMeterAbility() {
    Super::ActivateGrumbleMeterAbility();
    explosion->SetGrumbleBirdValues();
}

void Tumbo::ApplyDestructionEffect(PostProcessingStack& stack, const Camera& camera) {
    const Vector2 onScreen = camera.WorldToScreen(Position()) / Vector2(Screen::Size());
    // Maps the share of the screen from 0..1 to -1..1, with the middle at 0: a bird three quarters
    // of the way across, 0.75, gives 0.5.
    stack.AddEffect(m_hitPostProcessingEffect, onScreen * 2.f - 1.f,
                    IsAngered() ? m_hitPostProcessingEffectSizeAngered : m_hitPostProcessingEffectSizeNormal);
}

void Tumbo::HandleExplosion() {
    constexpr int MaxClouds = 40;
    if (std::exchange(m_exploded, true)) return;
    EventManager::Send(Event_BirdHit(this));
    m_performingAbility = true;
    Halt();

    const ContactExplosion::Result blast = explosion->DoExplosion(Position(), *this);
    ShakeCamera(*m_camShake);
    PlayBirdAbilitySound();
    m_fxManager->SpawnOptimizedFX(IsAngered() ? hitParticleAngered : hitParticle, {Position(), 0});
    TellAffected(blast.reached);
    // Clouds answer to the damage radius alone, even where the force reaches farther.
    Physics::OverlapCircle(Position(), explosion->DamageRadius(), CloudLayers(), MaxClouds, m_raycastHit2Ds);
    HandleCloudElements(m_raycastHit2Ds);
    PlayImpactAnimation();
    DestroyBird();
}
