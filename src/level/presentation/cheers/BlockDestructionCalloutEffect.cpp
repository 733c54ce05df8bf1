/*
 * Shows a combo's number or its badge over a block, plays the animation for it, and returns the
 * object to its pool. Both displays end in Finish, except that a step without a badge is disposed
 * of at once.
 */
#include "level/presentation/cheers/BlockDestructionCalloutEffect.h"
#include "engine/base/Format.h"
#include "engine/ui/text/Label.h"

#include "core/util/pools/SceneObjectPool.h"
#include "core/util/scene/AnimationUtils.h"
#include "engine/animation/animator/Animator.h"
#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr int LastStepWithBadge = 10;

} // namespace

DESCRIBE(BlockDestructionCalloutEffect) {
    FIELDS(m_animator, m_text, m_flyDelay, m_flyTime);
}

void BlockDestructionCalloutEffect::DisplayFadeEffect(const std::string& text) {
    m_text->SetText(text);
    StartRoutine(Finish("Idle"));
}

void BlockDestructionCalloutEffect::DisplayFlyEffect(int comboCount, Ref<Transform> meter) {
    if (comboCount > LastStepWithBadge) return SceneObjectPool::Dispose(GetSceneObject());
    // Sprites run one ahead of the steps: step 1 shows sprite 2.
    m_text->SetText(Format("<sprite={0}>", comboCount + 1));
    StartRoutine(Fly(std::move(meter)));
}

Routine BlockDestructionCalloutEffect::Fly(Ref<Transform> meter) {
    m_animator->Play("Show");
    co_await Seconds(m_flyDelay);
    // The meter's position is read once, after the delay.
    co_await Tween::Move(this, {meter->Position2D(), 0}, m_flyTime).Ease(Ease::Quartic::InOut);
    co_await Finish("Hide");
}

// The state is taken by value so that it lives in the coroutine across the wait.
Routine BlockDestructionCalloutEffect::Finish(std::string state) {
    m_animator->Play(state);
    co_await AnimationUtils::WaitForAnimationToCompleteWhenNoStateChange(m_animator, state, m_flyDelay);
    SceneObjectPool::Dispose(GetSceneObject());
}
