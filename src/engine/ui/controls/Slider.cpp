/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. A press
 * or drag goes through Follow, which turns the pointer's place into a fraction, and on to
 * SetValue, which has SetValueWithoutNotify store and lay out the value before listeners hear of
 * it. Both sides work in fractions, so filling from the right only mirrors them.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"

DESCRIBE(Slider) {
    FIELDS(m_onChange, m_value, m_min, m_max, m_wholeNumbers, m_fromRight);
    OPTIONAL_FIELDS(m_fill, m_handle);
    METHODS(SetValue);
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) {
        m_onChange.Invoke(m_value);
        m_valueChanged(m_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN is unequal even to itself, so once stored it would count as a change at each later call.
    // It becomes the minimum instead.
    const float wanted = std::isnan(value) ? m_min : value;
    const float allowed = Math::Clamp(m_wholeNumbers ? Math::Round(wanted) : wanted, m_min, m_max);
    if (std::exchange(m_value, allowed) != allowed) {
        UpdateLayout();
    }
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
    // The same value can stand at another fraction in the new range: 5 is halfway from 0 to 10 but
    // a quarter of the way from 0 to 20. SetValue sees no change then and moves nothing.
    InvalidateLayout();
}

float Slider::NormalizedValue() const {
    return Math::InverseLerp(m_min, m_max, m_value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Math::Lerp(m_min, m_max, fraction));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Super::OnPointerDown(event);
    Follow(event);
}

void Slider::DoStateTransition(SelectionState state, bool instant) {
    // Without a handle it is a progress bar, which should not look switched off.
    if (m_handle) {
        Super::DoStateTransition(state, instant);
    }
}

void Slider::SetFillsFromRight(bool fromRight) {
    m_fromRight = fromRight;
    UpdateLayout();
}

void Slider::UpdateLayout() {
    const float fraction = NormalizedValue();
    // The span from the start to the value, across the parent.
    const float start = m_fromRight ? 1 - fraction : 0;
    const float end = m_fromRight ? 1 : fraction;
    if (m_fill) {
        m_fill->SetAnchors({start, m_fill->AnchorMin().y}, {end, m_fill->AnchorMax().y});
    }
    if (m_handle) {
        // The handle sits at the moving end. At a fraction of 0.3 from the right, the fill spans
        // 0.7 to 1 and the handle is at 0.7.
        const float at = m_fromRight ? start : end;
        m_handle->SetAnchors({at, m_handle->AnchorMin().y}, {at, m_handle->AnchorMax().y});
    }
}

void Slider::Follow(const PointerEvent& event) {
    if (!CanBeUsed()) {
        return;
    }
    const Ref<RectTransform> moved = m_handle ? m_handle : m_fill;
    // The anchors are fractions of the parent, so the pointer is measured across that same parent.
    const Ref<RectTransform> track = RectTransform::Of(moved ? moved->Parent() : GetTransform());
    const Rect span = track->LocalRect();
    const float fraction = Math::InverseLerp(span.XMin(), span.XMax(), track->ScreenToLocal(event.position).x);
    SetNormalizedValue(m_fromRight ? 1 - fraction : fraction);
}
