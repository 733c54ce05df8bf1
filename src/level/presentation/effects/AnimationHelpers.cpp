#include "level/presentation/effects/AnimationHelpers.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"

DESCRIBE(IdleAnimationRandomStartTime) {
    FIELDS(state);
}

DESCRIBE(SkeletonEventExecutor) {
    FIELDS(m_onEvent, m_skeletonEvent);
}

void IdleAnimationRandomStartTime::OnEnable() {
    // Not from the shared source, on which the outcome of a seeded run depends.
    GetComponent<Animator>()->Play(state, RandomSource(InstanceId()).Value());
}

void SkeletonEventExecutor::OnEnable() {
    const Ref<RigRenderer> rig = GetComponent<RigRenderer>();
    if (!rig) return;
    rig->Player().Event.Add(WhileEnabled(), [this](const auto&, const TimedEvent& event) {
        if (event.name == m_skeletonEvent) m_onEvent.Invoke();
    });
}
