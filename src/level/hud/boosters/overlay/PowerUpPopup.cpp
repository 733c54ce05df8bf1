/*
 * Runs the popup as one coroutine. A subclass starts the animation, its "Hit" fires the first
 * callback and begins the fade-out, and its end fires the second before the popup closes. Both
 * callbacks must be stored before the routine starts, as Invoke does.
 */
#include "level/hud/boosters/overlay/PowerUpPopup.h"

#include "ui/animation/SkeletonGraphicAnimator.h"

#include "engine/async/Subject.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(PowerUpPopup) {
    FIELDS(m_animator, m_animationRoot, m_background, m_maxAlpha);
}

DESCRIBE(ShufflePopup) {}

namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.1f;
constexpr float ShuffleEndWait = 0.5f;

} // namespace

Routine PowerUpPopup::ActivationRoutine(float extraEndWait) {
    co_await Until([this] { return m_animator->HasInitialized(); });
    StartAnimation();
    // It replays its completion, so a "Hit" that comes before the wait below is not lost. An
    // animation without that event would hold the routine here.
    const ReplaySubject<> hit;
    m_animator->AddTrackEntryEventHandler("Hit", {this, [hit] { hit.Complete(); }});
    co_await hit;
    m_onActivation();

    FadeOut(FadeOutSeconds);
    co_await Until([this] { return m_animator->CurrentAnimationEnded(); });
    m_onEnd();
    co_await Seconds(extraEndWait);
    Close();
}

void PowerUpPopup::Fade(float from, float to, float duration) {
    // Without a duration the image takes its end value at once.
    m_background->SetAlpha(duration > 0 ? from : to);
    m_fade = Tween::Alpha(m_background, to, duration);
}

void ShufflePopup::Invoke(Delegate<> activationPhaseCallback, Delegate<> endCallback) {
    m_onActivation = std::move(activationPhaseCallback);
    m_onEnd = std::move(endCallback);
    FadeIn(FadeInSeconds);
    StartRoutine(ActivationRoutine(ShuffleEndWait));
}

bool ShufflePopup::ShowPopupPreview(int state) {
    // State 0 is the only preview, and the result says whether one was shown.
    if (state == 0) Invoke({}, {});
    return state == 0;
}

void ShufflePopup::StartAnimation() {
    m_animator->ClearStack();
    m_animator->PushAnimation({"Start"});
    m_animator->PlayNextAnimation();
}
