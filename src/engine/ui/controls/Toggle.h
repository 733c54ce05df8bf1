#pragma once

#include "engine/async/Observable.h"
#include "engine/reflect/CallList.h"
#include "engine/ui/controls/Selectable.h"

// A control that each click switches on or off. It can show one object while on and another while off.
class Toggle : public Selectable, public IClickListener {
    DESCRIBED(Toggle, Selectable)

public:
    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    Signal<bool>& ValueChanged() { return m_valueChanged; }
    // The present state, and then each change.
    Observable<bool> Values();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    CallList m_onChange;
    bool m_isOn = false;
    Ref<SceneObject> m_whenOn;
    Ref<SceneObject> m_whenOff;

    Signal<bool> m_valueChanged;
};
