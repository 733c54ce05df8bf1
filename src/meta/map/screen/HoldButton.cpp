/*
 * Adds up unscaled frame time while the pointer is down, and starts again from 0 after release.
 */
#include "meta/map/screen/HoldButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(HoldButton) {}

void HoldButton::OnPointerDown(const PointerEvent&) {
    m_isHolding = true;
    m_touch.Emit(true);
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    m_isHolding = false;
    m_duration = 0;
    // Sent before the touch ends, so a listener to both gets the reset first.
    m_holdDuration.Emit(0);
    m_touch.Emit(false);
}

void HoldButton::OnFrame() {
    if (!m_isHolding) return;
    m_duration += Time::UnscaledDelta();
    m_holdDuration.Emit(m_duration);
}
