/*
 * Moves each panel by an offset made from its pivot and size, with at most one slide per panel
 * under way. The map of slides keeps each panel's routine and target, so that a new slide can
 * replace a running one. Showing subtracts the offset that hiding adds, so the two cancel out as
 * long as the panel's size and pivot stay the same.
 */
#include "meta/map/lobby/UIPanelsController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(UIPanelsController) {
    FIELDS(m_topLeft, m_topCenter, m_topRight, m_middleLeft, m_middleRight, m_bottomLeft, m_bottomCenter, m_bottomRight,
           m_showDelay, m_showCurve, m_hideDelay, m_hideCurve, m_safeAreaMargin);
}

void UIPanelsController::SlidePanels(bool show) {
    for (const Ref<RectTransform>& panel :
         {m_topLeft, m_topCenter, m_topRight, m_bottomLeft, m_bottomCenter, m_bottomRight}) {
        SlidePanel(panel, show, 0);
    }
    SlidePanel(m_middleLeft, show, m_safeAreaMargin);
    SlidePanel(m_middleRight, show, m_safeAreaMargin);
}

void UIPanelsController::SlidePanel(const Ref<RectTransform>& panel, bool show, float margin) {
    // Turns a pivot of 0, 0.5 or 1 into a side of -1, 0 or 1 on each axis. A panel 200 wide with
    // the pivot (0, 0.5) gets the offset (-200, 0), or (-270, 0) with a margin of 70.
    const Vector2 side = 2.0f * glm::clamp(panel->Pivot(), 0.0f, 1.0f) - 1.0f;
    const Vector2 offset = side * (panel->Size() + Vector2(margin, 0));
    // From where the last slide ends, so that one which is overtaken leaves no panel astray.
    Slide& slide = m_slides[panel];
    // If a hide from 0 to -200 is overtaken at -120, the show aims at -200 + 200 = 0. Measured
    // from -120 it would end at 80.
    const Vector2 start = slide.routine.IsRunning() ? slide.end : panel->AnchoredPosition();
    slide.routine.Stop();
    slide.end = show ? start - offset : start + offset;
    slide.routine = StartRoutine(
        AnimateSlide(panel, slide.end, show ? m_showCurve : m_hideCurve, show ? m_showDelay : m_hideDelay));
}

Routine UIPanelsController::AnimateSlide(Ref<RectTransform> panel, Vector2 end, Curve curve, float delay) {
    co_await Seconds(delay);
    // Read after the delay, so the motion begins where the panel is by then, which may be midway
    // if an earlier slide was stopped.
    const Vector2 start = panel->AnchoredPosition();
    const double startTime = Time::RealNow();
    for (float elapsed = 0; elapsed <= curve.Duration(); elapsed = static_cast<float>(Time::RealNow() - startTime)) {
        panel->SetAnchoredPosition(start + (end - start) * curve.Evaluate(elapsed));
        co_await NextFrame();
    }
    // The last frame of the loop can fall short of the curve's end, so the exact target is set
    // here.
    panel->SetAnchoredPosition(end);
}
