/*
 * Runs the map button from its first appearance to its goodbye. At start it stays hidden unless
 * the period runs or ran when the last level began; otherwise it grows in and starts a tick each
 * real second. The tick rewrites the time left, and when none is left it hides the timer and
 * starts the goodbye routine. All bubbles open through ShowBubble but leave differently: a day's
 * message shrinks the bubble alone, the goodbye shrinks and switches off the whole button.
 */
#include "meta/events/sunflower/SunflowerButton.h"

#include "engine/animation/animator/Animator.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/sunflower/SunflowerManager.h"
#include "meta/events/sunflower/SunflowerPopup.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr float ShowDelay = 0.5F;
constexpr float WelcomeDelay = 0.75F;

Vector3 Scale3(Vector2 scale) {
    return {scale, 1};
}

} // namespace

DESCRIBE(SunflowerButton) {
    FIELDS(m_button, m_durationLeft, m_timer, m_tooltip, m_tooltipText);
    OPTIONAL_FIELDS(m_buttonAnim, m_tooltipAnim, m_animCurveShow, m_animCurveHide, m_animDuration,
                    m_tooltipDurationSeconds, m_scaleUp, m_scaleDown);
    INJECTS(m_sunflowerManager);
    METHODS(ShowEndTooltip);
}

void SunflowerButton::OnAwake() {
    m_tooltip->SetActive(false);
}

void SunflowerButton::OnStart() {
    m_rectTransform = Ref<Transform>(GetTransform()).As<RectTransform>();
    m_tooltipRect = Ref<Transform>(m_tooltip->GetTransform()).As<RectTransform>();

    m_button->Clicks().Subscribe(m_disposables, [this] { OnClick(); });
    // The second test keeps the button for a period that ended during a level.
    // GetTimeDurationTillEnd is then zero, so StartTimer goes straight to the goodbye.
    const bool visible = m_sunflowerManager->IsActive() || m_sunflowerManager->LastActiveStatus();
    GetSceneObject()->SetActive(visible);
    if (!visible) return;
    // Set before the tween, as otherwise the button would stand at its old size during the half
    // second of delay.
    GetTransform()->SetLocalScale(Scale3(m_scaleDown));
    Tween::Scale(this, Scale3(m_scaleUp), m_animDuration).Ease(m_animCurveShow).Delay(ShowDelay);
    StartTimer();
}

void SunflowerButton::OnClick() {
    if (!PopupHost::IsOpen<SunflowerPopup>()) PopupHost::Show<SunflowerPopup>();
}

void SunflowerButton::StartTimer() {
    // Drops the ticker of an earlier call, so that calling this again does not leave two running.
    m_timerDisposables.Clear();
    const auto show = [this] {
        const TimeSpan left = m_sunflowerManager->GetTimeDurationTillEnd();
        if (left <= TimeSpan()) return false;
        m_timer->SetActive(true);
        m_durationLeft->SetText(MetaUtils::ParseTime(left));
        return true;
    };
    // Captures `show` by value, because the timer calls this after StartTimer has returned and its
    // locals are gone.
    const auto tick = [this, show] {
        if (show()) return;
        m_timerDisposables.Clear();
        m_timer->SetActive(false);
        ShowEndTooltip();
    };
    show();
    tick();
    Every(m_timerDisposables, RealSeconds(1), tick);
}

Routine SunflowerButton::ShowWelcomeTooltip() {
    return Await(StartRoutine(CoTooltip("SUNFLOWER/sunflowerButtonMessageNextDay", WelcomeDelay)));
}

Routine SunflowerButton::ShowResetTooltip() {
    return Await(StartRoutine(CoTooltip("SUNFLOWER/sunflowerButtonMessage", 0)));
}

void SunflowerButton::ShowEndTooltip() {
    StartRoutine(CoEndTooltip());
}

// The caller has already started the routine when this check runs. The check decides only whether
// to wait for it, so a hidden button never holds up whoever awaits the tooltip.
Routine SunflowerButton::Await(RoutineHandle handle) {
    if (!GetSceneObject()->IsActiveInHierarchy()) co_return;
    co_await handle;
}

void SunflowerButton::ShowBubble(const std::string& textId) {
    m_tooltip->SetActive(true);
    // Starts from the small size each time, since an earlier bubble may have left the scale at
    // full.
    m_tooltip->GetTransform()->SetLocalScale(Scale3(m_scaleDown));
    Tween::Scale(m_tooltip, Scale3(m_scaleUp), m_animDuration).Ease(m_animCurveShow);
    m_tooltipText->SetText(textId);
}

// The text is taken by value because the coroutine reads it after a wait, when a caller's
// temporary would be gone. With the default duration, the welcome bubble opens at 0.75 s and
// begins to shrink at 3.75 s; a delay of 0 skips the first wait.
Routine SunflowerButton::CoTooltip(std::string textId, float delay) {
    if (delay > 0) co_await Seconds(delay);
    ShowBubble(textId);
    co_await Seconds(static_cast<double>(m_tooltipDurationSeconds));
    Tween::Scale(m_tooltip, Scale3(m_scaleDown), m_animDuration).Ease(m_animCurveHide).OnComplete([this] {
        m_tooltip->SetActive(false);
    });
}

Routine SunflowerButton::CoEndTooltip() {
    ShowBubble("SUNFLOWER/sunflowerButtonMessageGoodbye");
    co_await Seconds(static_cast<double>(m_tooltipDurationSeconds));
    // Scales the button itself, not the bubble. Both objects are switched off in the completion,
    // since doing so sooner would hide the shrinking.
    Tween::Scale(this, Scale3(m_scaleDown), m_animDuration).Ease(m_animCurveHide).OnComplete([this] {
        m_tooltip->SetActive(false);
        GetSceneObject()->SetActive(false);
    });
}
