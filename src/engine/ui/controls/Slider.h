#pragma once

#include "engine/reflect/CallList.h"
#include "engine/ui/controls/Selectable.h"

// A value that is dragged from left to right (or from the right, for a line read from the right) or, when it is not
// interactable, a progress bar. The fill and the handle are each moved across their own parent.
class Slider : public Selectable, public IDragListener {
    DESCRIBED(Slider, Selectable)

public:
    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    // From 0 to 1.
    float NormalizedValue() const;
    bool FillsFromRight() const { return m_fromRight; }
    void SetFillsFromRight(bool fromRight);
    void SetNormalizedValue(float fraction);

    Signal<float>& ValueChanged() { return m_valueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override { return CanBeUsed(); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void UpdateLayout() override;

private:
    void Follow(const PointerEvent& event);

    CallList m_onChange;
    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    bool m_fromRight = false;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;

    Signal<float> m_valueChanged;
};
