/*
 * Two small components that act when they are enabled: one starts an animator state at a random
 * point, the other listens to a rig and invokes its calls when an event's name matches.
 */
#include "level/presentation/effects/AnimationHelpers.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"

DESCRIBE(IdleAnimationRandomStartTime) {
    FIELDS(state);
}

DESCRIBE(SkeletonEventExecutor) {
    FIELDS(m_onEvent, m_skeletonEvent);
}

void IdleAnimationRandomStartTime::OnEnable() {
    GetComponent<Animator>()->Play(state, CosmeticRandom().Value());
}

void SkeletonEventExecutor::OnEnable() {
    const Ref<RigRenderer> rig = GetComponent<RigRenderer>();
    if (!rig) return;
    // Bound to the enabled time, so enabling again does not add a second listener.
    rig->Player().Event.Add(WhileEnabled(), [this](const auto&, const TimedEvent& event) {
        if (event.name == m_skeletonEvent) m_onEvent.Invoke();
    });
}
