/*
 * Declares a rig controller that carries its own animation names, so that PigComponent can ask for
 * a mood without knowing what the rig calls it.
 */
#pragma once

#include "level/objects/animation/AnimationSkeletonController.h"

#include <string>

class LookDirectionController;

// A pig's rig, with the names of its moods.
class PigAnimationSkeletonController : public AnimationSkeletonController {
    DESCRIBED(PigAnimationSkeletonController, AnimationSkeletonController)

public:
    // May be empty.
    Ref<::LookDirectionController> LookDirectionController() const { return m_lookDirectionController; }
    // With an empty name PigComponent still enters its damaged state, but plays nothing for it.
    bool HasDamageAnimation() const { return !Damage.empty(); }

    std::string Idle = "Idle";
    std::string Stunned = "Stunned";
    std::string Damage = "DamageIdle";
    std::string Worried = "Worried";
    std::string SuperWorried = "SuperWorried";

private:
    Ref<::LookDirectionController> m_lookDirectionController;
};
