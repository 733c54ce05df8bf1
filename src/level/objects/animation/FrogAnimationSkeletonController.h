#pragma once

#include "engine/reflect/Enum.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/animation/FrogTargetSpriteConfig.h"

#include <string>

class RigBone;

enum class FrogState { Sleep, OnWake, TongueOut, TongueIn, Done, Hit, NoTarget };
ENUM_NAMES(FrogState, Sleep, OnWake, TongueOut, TongueIn, Done, Hit, NoTarget)

// The frog's animations by its state, its tongue, and the picture of what it has swallowed.
class FrogAnimationSkeletonController : public AnimationSkeletonController {
    DESCRIBED(FrogAnimationSkeletonController, AnimationSkeletonController)

public:
    static constexpr const char* FULL = "Full";
    static constexpr const char* DAMAGE_IDLE = "DamageIdle";
    static constexpr const char* DAMAGE_IDLE_NO_TARGET = "DamageIdleNoTarget";
    static constexpr const char* FULL_WAKEUP = "FullWakeUp";

    using AnimationSkeletonController::PlayAnimation;
    // Ticks when it has played; for Sleep, at once.
    Observable<> PlayAnimation(FrogState state, bool hasTarget = true);
    Ref<RigBone> TongueBone() const;
    void SetTargetSprites(const FrogTargetSpriteConfig::SpriteItem& sprites);

private:
    std::string m_wakeupAnimation;
    std::string m_tongueOutAnimation;
    std::string m_tongueInAnimation;
    std::string m_hitAnimation;
    std::string m_spitOutAnimation;
    std::string m_hitNoTargetAnimation;
    std::string m_deathNoTargetAnimation;
    // These three name bones.
    std::string m_tongueBoneName;
    std::string m_targetFullSlot;
    std::string m_targetTintSlot;
};
