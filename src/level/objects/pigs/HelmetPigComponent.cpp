/*
 * Makes a pig lose its helmet at the first change of damage stage, with particles, a hit animation
 * and a short time without damage. A routine runs this over time, and a duplicate of a pig without
 * a helmet takes on the damaged idle.
 */
#include "level/objects/pigs/HelmetPigComponent.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/characters/duplicator/DuplicatorComponent.h"
#include "level/model/LevelObject.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/presentation/effects/FXManager.h"

DESCRIBE(HelmetPigComponent) {
    FIELDS(m_invincibilityDelaySeconds, m_animationController, m_helmetPigHitParticles, m_damagedPigIdle,
           m_hitAnimation);
    STATE(m_helmetDropped);
    INJECTS(m_idleAnimations, m_damageComponent, m_audioComponent, m_fxManager);
}

void HelmetPigComponent::OnDamageStageChanged(int) {
    // The flag is set in the same step as it is read, so later stage changes do nothing here.
    if (!std::exchange(m_helmetDropped, true)) {
        DropHelmet().Start(this);
        m_audioComponent->OnHit();
    }
}

Routine HelmetPigComponent::DropHelmet() {
    // The running idle has to stop before the hit animation plays; the damaged idle starts from
    // its callback.
    m_idleAnimations->Cancel();
    m_fxManager->SpawnOptimizedFX(m_helmetPigHitParticles, GetTransform()->Position());
    m_animationController->PlayAnimation(m_hitAnimation, false,
                                         {this, [this] { m_idleAnimations->SetNewIdleAnimation(m_damagedPigIdle); }});
    // Damage stays off during the wait, so hits that follow closely do not count.
    m_damageComponent->EnableDamage(false);
    co_await Seconds(m_invincibilityDelaySeconds);
    m_damageComponent->EnableDamage(true);
}

Observable<> HelmetPigComponent::From(DuplicatorComponent*, LevelObject* source) {
    if (const auto original = source->GetLevelComponent<HelmetPigComponent>(); original && original->m_helmetDropped) {
        m_idleAnimations->SetNewIdleAnimation(m_damagedPigIdle);
    }
    return Streams::Just(Unit{});
}
