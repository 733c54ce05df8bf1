#include "backend/signin/ConfirmSlider.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"

namespace {

// It aims a little past the end, so that it gets there.
constexpr float SpringTarget = 1.02f;
constexpr float SpringRate = 2;
constexpr float PauseWithoutAnimationSeconds = 0.5f;

} // namespace

DESCRIBE(ConfirmSlider) {
    FIELDS(m_confirmValue);
    OPTIONAL_FIELDS(m_confirmedAnimation);
}

void ConfirmSlider::OnAwake() {
    m_slider = GetComponent<Slider>();
    m_slider->ValueChanged().Add(this, &ConfirmSlider::OnValueChanged);
    RegisterUpdate();
    RegisterLateUpdate();
}

void ConfirmSlider::OnUpdate() {
    if (m_pointerDown || m_onConfirmedCalled) return;
    m_valueChangedThisFrame = true;
    const float value = m_slider->Value();
    m_slider->SetValue(value + (SpringTarget - value) * SpringRate * Time::Delta());
}

void ConfirmSlider::OnValueChanged(float value) {
    if (std::exchange(m_valueChangedThisFrame, true)) return;
    if (m_onConfirmedCalled || IsBeingConfirmed()) return m_slider->SetValueWithoutNotify(m_confirmValue);
    if (value > m_confirmValue) return;
    m_slider->SetValueWithoutNotify(m_confirmValue);
    if (m_pointerDown) m_confirmation = StartRoutine(Confirm());
}

// The handle stays at the mark from here on.
Routine ConfirmSlider::Confirm() {
    UnregisterUpdate();
    if (m_confirmedAnimation) {
        m_confirmedAnimation->Play();
        co_await While([this] { return m_confirmedAnimation->IsPlaying(); });
    } else {
        co_await RealSeconds(PauseWithoutAnimationSeconds);
    }
    // Marked first, since the callback may close the popup that holds the slider.
    m_onConfirmedCalled = true;
    if (m_onConfirmed) m_onConfirmed();
}
