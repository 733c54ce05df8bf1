#pragma once

#include "engine/async/Observable.h"
#include "engine/reflect/CallList.h"
#include "engine/ui/controls/Selectable.h"

// A control that is clicked. It squeezes while it is held, in the picture only, so its transform stays free for tweens.
class Button : public Selectable, public IClickListener {
    DESCRIBED(Button, Selectable)

public:
    // The calls wired in data, and listeners added by code. Invoking it directly ignores both switches.
    CallList& OnClick() { return m_onClick; }
    // The same as a stream.
    Observable<> Clicks();

    // Acts as a click does, if it can be used.
    void Submit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Submit(); }

protected:
    void Influence(PaintState& state) const override;

private:
    float SqueezeNow() const;

    CallList m_onClick;
    // Its scale while held; 1 for a button that must keep still.
    float m_squeeze = 0.94f;

    std::optional<double> m_pressedAt;
    std::optional<double> m_releasedAt;
};
