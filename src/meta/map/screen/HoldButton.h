#pragma once

#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

// Reports how long its object is held, in real seconds.
class HoldButton : public Behaviour, public IPressListener {
    DESCRIBED(HoldButton, Behaviour)

public:
    // The total in every frame of a press, and 0 at its end.
    Observable<float> HoldDuration() const { return m_holdDuration; }
    Observable<bool> TouchSubject() const { return m_touch; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDestroy() override { m_holdDuration.Complete(); }

    Subject<float> m_holdDuration;
    Subject<bool> m_touch;
    bool m_isHolding = false;
    float m_duration = 0;
};
