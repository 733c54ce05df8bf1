/*
 * Declares the frozen hatchling as a target for light, a listener to its sibling goal and the
 * source of its own look.
 */
#pragma once

#include "level/flow/goals/HatchlingLooks.h"
#include "level/flow/goals/LevelGoalComponent.h"
#include "level/model/LevelObjectComponent.h"
#include "level/objects/light/LightInterfaces.h"

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"

class CoreGameParameters;
class HatchlingsAnimationSkeletonController;
class ParticleSystem;
class SceneObject;

// A frozen hatchling, which melts while a beam of light reaches it. The last bird's turn waits for that.
class IceHatchlingComponent : public LevelObjectComponent,
                              public ILightReflectableActivate,
                              public ILevelGoalCompleted,
                              public IHatchlingDataProvider {
    DESCRIBED(IceHatchlingComponent, LevelObjectComponent)

public:
    void Setup() override;
    // Called with true when light arrives and false when it leaves; either way an event goes out.
    void Activate(bool lit) override;
    void OnLevelGoalCompleted() override;
    int SelectedHatchlingType() override;

private:
    bool IdleAnimationsEnabled() const;
    Routine DelayStart();

    Ref<HatchlingsAnimationSkeletonController> animationController;
    // Inactive objects take over on completion: this one replaces the animated figure, and the
    // rescue effect is switched on with it.
    Ref<SceneObject> completedState;
    Ref<ParticleSystem> meltEffect;
    Ref<ParticleSystem> resqueEffect;
    Inject<CoreGameParameters> m_gameParameters;

    // Negative means not drawn yet.
    int m_selectedHatchlingType = -1;
};
