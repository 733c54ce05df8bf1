/*
 * Turns pointer clicks and Submit calls into calls of the click list, as long as the control can
 * be used. Pressing and releasing only record times; while painting, Influence works out the
 * squeeze from them and asks for another repaint until the scale is back at 1.
 */
#include "engine/ui/controls/Button.h"

#include "engine/async/Streams.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float PressSeconds = 0.07f;
constexpr float ReleaseSeconds = 0.16f;

// A backdrop that closes its popup is a button too, but must not shrink away from the screen's edges.
bool FillsParent(const RectTransform& rect) {
    return rect.AnchorMin() == Vector2(0) && rect.AnchorMax() == Vector2(1);
}

} // namespace

DESCRIBE(Button) {
    FIELDS(m_onClick, m_squeeze);
    METHODS(Submit);
}

Observable<> Button::Clicks() {
    return Streams::Create([button = Ref(this)](const Observer<Unit>& observer) {
        if (button) {
            button->m_onClick.Add(observer.AsOwner(), [observer] { observer.Emit(); });
        }
    });
}

void Button::Submit() {
    if (CanBeUsed()) {
        m_onClick.Invoke();
    }
}

void Button::OnPointerDown(const PointerEvent& event) {
    // The base goes first and marks the control as held, which SqueezeNow needs to find it in the
    // pressed state.
    Super::OnPointerDown(event);
    if (CanBeUsed()) {
        m_pressedAt = Time::UnscaledNow();
        Canvas::Repaint();
    }
}

void Button::OnPointerUp(const PointerEvent& event) {
    Super::OnPointerUp(event);
    // A release counts only after a press that was accepted, so a button that could not be used
    // does not spring back.
    if (std::exchange(m_pressedAt, std::nullopt)) {
        m_releasedAt = Time::UnscaledNow();
        Canvas::Repaint();
    }
}

void Button::Influence(PaintState& state) const {
    const float scale = SqueezeNow();
    if (scale != 1) {
        // It squeezes and springs back in time.
        Canvas::Repaint();
    }
    if (scale != 1 && !FillsParent(*GetRect())) {
        // Scales about the centre in world space, where the distortion applies: the centre is
        // moved to the origin, scaled and moved back.
        const Vector3 centre = GetTransform()->TransformPoint({GetRect()->LocalRect().Center(), 0});
        state.distortion = state.distortion * Matrix::Translation(centre) * Matrix::Scaling({scale, scale, 1}) *
                           Matrix::Translation(-centre);
    }
}

float Button::SqueezeNow() const {
    if (m_pressedAt && State() == SelectionState::Pressed) {
        return Math::SmoothStep(1, m_squeeze, float(Time::UnscaledNow() - *m_pressedAt) / PressSeconds);
    }
    // The spring back has two halves. With a squeeze of 0.94 it grows to 1.06 by 0.08 seconds and
    // settles at 1 by 0.16. Without a release on record, progress is 1 and the button is at rest.
    const float progress = m_releasedAt ? float(Time::UnscaledNow() - *m_releasedAt) / ReleaseSeconds : 1;
    const float overshoot = 2 - m_squeeze;
    return progress < 0.5f ? Math::SmoothStep(m_squeeze, overshoot, progress * 2)
                           : Math::SmoothStep(overshoot, 1, progress * 2 - 1);
}
