/*
 * Starts the first animation at once and queues the others behind it, with the loop flag set for
 * the last alone.
 */
#include "economy/floaters/SkeletonAnimationSequence.h"

#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SkeletonAnimationSequence) {
    FIELD(m_animationSequence).Animation("m_skeletonAnimation");
    FIELDS(m_skeletonAnimation);
}

void SkeletonAnimationSequence::OnStart() {
    for (std::size_t index = 0; index < m_animationSequence.size(); ++index) {
        // Of three, index 2 is the last. A single animation is both first and last, so it is
        // played looping.
        const bool isLast = index + 1 == m_animationSequence.size();
        if (index == 0) {
            m_skeletonAnimation->Play(m_animationSequence[index], isLast);
        } else {
            m_skeletonAnimation->Player().AddAnimation(0, m_animationSequence[index], isLast);
        }
    }
}
