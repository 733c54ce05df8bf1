/*
 * Keeps an on/off state and shows the object that belongs to it. Clicks go through SetOn, which
 * ignores an unchanged state and updates the objects before it notifies.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"

DESCRIBE(Toggle) {
    FIELDS(m_onChange, m_isOn);
    OPTIONAL_FIELDS(m_whenOn, m_whenOff);
    METHODS(SetOn);
}

void Toggle::SetOn(bool on) {
    if (on != m_isOn) {
        SetOnWithoutNotify(on);
        m_onChange.Invoke(on);
        m_valueChanged(on);
    }
}

void Toggle::SetOnWithoutNotify(bool on) {
    m_isOn = on;
    if (m_whenOn) {
        m_whenOn->SetActive(on);
    }
    if (m_whenOff) {
        m_whenOff->SetActive(!on);
    }
}

Observable<bool> Toggle::Values() {
    // Deferring reads the state at subscription, not when Values was called.
    return Streams::Defer([toggle = Ref(this)] {
        return toggle ? Streams::FromSignal(toggle->m_valueChanged).StartWith(toggle->m_isOn) : Streams::Empty<bool>();
    });
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (CanBeUsed()) {
        SetOn(!m_isOn);
    }
}

void Toggle::OnEnable() {
    // Brings both objects in line with the stored state without notifying.
    SetOnWithoutNotify(m_isOn);
    Super::OnEnable();
}
