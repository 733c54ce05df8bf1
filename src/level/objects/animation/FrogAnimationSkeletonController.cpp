/*
 * Maps each frog state to a clip named in the data and plays it through the base class, which
 * clears all tracks first. The tongue bone and the swallowed target's pictures are looked up in
 * the same rig by configured names.
 */
#include "level/objects/animation/FrogAnimationSkeletonController.h"

#include "engine/animation/rig/RigBone.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"

DESCRIBE(FrogAnimationSkeletonController) {
    FIELDS(m_wakeupAnimation, m_tongueOutAnimation, m_tongueInAnimation, m_hitAnimation, m_spitOutAnimation,
           m_hitNoTargetAnimation, m_deathNoTargetAnimation, m_tongueBoneName, m_targetFullSlot, m_targetTintSlot);
}

Observable<> FrogAnimationSkeletonController::PlayAnimation(FrogState state, bool hasTarget) {
    switch (state) {
        case FrogState::OnWake: return PlayAnimationAsObservable(m_wakeupAnimation);
        case FrogState::TongueOut: return PlayAnimationAsObservable(m_tongueOutAnimation);
        case FrogState::TongueIn: return PlayAnimationAsObservable(m_tongueInAnimation);
        case FrogState::Done: return PlayAnimationAsObservable(m_spitOutAnimation);
        // Hit is the one state that looks at hasTarget; for the others the argument changes
        // nothing.
        case FrogState::Hit: return PlayAnimationAsObservable(hasTarget ? m_hitAnimation : m_hitNoTargetAnimation);
        case FrogState::NoTarget: return PlayAnimationAsObservable(m_deathNoTargetAnimation);
        case FrogState::Sleep: break;
    }
    // Sleep has no clip, so a caller that waits for the stream goes straight on.
    return Streams::Just(Unit{});
}

Ref<RigBone> FrogAnimationSkeletonController::TongueBone() const {
    return Player().FindBone(m_tongueBoneName);
}

void FrogAnimationSkeletonController::SetTargetSprites(const FrogTargetSpriteConfig::SpriteItem& sprites) {
    RigPlayer& player = Player();
    player.FindBone(m_targetFullSlot)->SetSprite(sprites.FullSprite);
    player.FindBone(m_targetTintSlot)->SetSprite(sprites.TintSprite);
    // Shows the new sprites at once without advancing the animation.
    player.Update(0);
}
