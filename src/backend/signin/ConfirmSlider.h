#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/ui/pointer/PointerEvent.h"

class ClipPlayer;
class Slider;

// Turns the slider beside it into a confirmation that cannot be given by accident: the handle rests at the far end,
// and must be dragged to a mark. Let go earlier, it springs back. It confirms only once.
class ConfirmSlider : public SceneBehaviour, public IPressListener {
    DESCRIBED(ConfirmSlider, SceneBehaviour)

public:
    void Init(Delegate<> onConfirm) { m_onConfirmed = std::move(onConfirm); }
    // From reaching the mark until the callback.
    bool IsBeingConfirmed() const { return m_confirmation.IsRunning(); }

    void OnPointerDown(const PointerEvent&) override { m_pointerDown = true; }
    void OnPointerUp(const PointerEvent&) override { m_pointerDown = false; }

private:
    void OnAwake() override;
    void OnUpdate() override;
    // A change that the slider makes itself, or a second one in a frame, is not the player's.
    void OnLateUpdate() override { m_valueChangedThisFrame = false; }
    void OnValueChanged(float value);
    Routine Confirm();

    float m_confirmValue = 0.333f;
    Ref<ClipPlayer> m_confirmedAnimation;

    Delegate<> m_onConfirmed;
    bool m_onConfirmedCalled = false;
    Ref<Slider> m_slider;
    bool m_valueChangedThisFrame = false;
    bool m_pointerDown = false;
    RoutineHandle m_confirmation;
};
