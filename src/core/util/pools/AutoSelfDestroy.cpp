/*
 * Waits in a routine started on each enabling, then hands the object to SceneObjectPool and tells
 * the subject's listeners.
 */
#include "core/util/pools/AutoSelfDestroy.h"

#include "core/util/pools/SceneObjectPool.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr float AnimationPollSeconds = 0.5f;

} // namespace

DESCRIBE(AutoSelfDestroy) {
    FIELDS(m_destroyDelay);
    OPTIONAL_FIELDS(m_animationForDestroyDelay);
}

void AutoSelfDestroy::OnEnable() {
    DisposeLater().Start(WhileEnabled());
}

void AutoSelfDestroy::OnDestroy() {
    m_destroySubject.CompleteWith();
    Super::OnDestroy();
}

Routine AutoSelfDestroy::DisposeLater() {
    // With an animation the delay field is ignored. The first check comes after half a second, and
    // disposal can trail the animation's end by about one poll.
    co_await Seconds(m_animationForDestroyDelay ? AnimationPollSeconds : m_destroyDelay);
    while (m_animationForDestroyDelay && m_animationForDestroyDelay->IsPlaying()) {
        co_await Seconds(AnimationPollSeconds);
    }
    SceneObjectPool::Dispose(GetSceneObject());
    // Listeners hear of it after the object has been handed back.
    m_destroySubject.Emit();
}
