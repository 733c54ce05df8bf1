/*
 * Declares the pig component that hears of damage stage changes, takes part in cloning and keeps a
 * flag for the lost helmet. The drop itself is a Routine, separate from the plain callback that
 * reports the stage, and the flag can be read at any time through a getter.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/AudioComponent.h"
#include "level/objects/ICloneableComponent.h"
#include "level/objects/animation/IdleSkeletonAnimationComponent.h"
#include "level/objects/damage/DamageComponent.h"
#include "level/objects/damage/DamageInterfaces.h"

#include <string>

class AnimationSkeletonController;
class DuplicatorComponent;
class FXManager;
class LevelObject;

// A pig whose first damage stage is its helmet. When that flies off, the pig is safe for a moment.
class HelmetPigComponent : public LevelObjectComponent, public IDamageStateChanged, public ICloneableComponent {
    DESCRIBED(HelmetPigComponent, LevelObjectComponent)

public:
    bool IsHelmetDropped() const { return m_helmetDropped; }

    void OnDamageStageChanged(int stage) override;
    Observable<> From(DuplicatorComponent* duplicator, LevelObject* source) override;

private:
    Routine DropHelmet();

    // In seconds, and 0 unless it is set to something else.
    float m_invincibilityDelaySeconds = 0;
    Ref<AnimationSkeletonController> m_animationController;
    Ref<SceneObject> m_helmetPigHitParticles;
    std::string m_damagedPigIdle;
    std::string m_hitAnimation;
    InjectSibling<IdleSkeletonAnimationComponent> m_idleAnimations;
    InjectSibling<DamageComponent> m_damageComponent;
    InjectSibling<AudioComponent> m_audioComponent;
    Inject<FXManager> m_fxManager;
    // Starts false. IsHelmetDropped() returns it as it is, with no look at the current damage
    // stage.
    bool m_helmetDropped = false;
};
