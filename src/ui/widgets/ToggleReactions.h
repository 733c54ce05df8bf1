#pragma once

#include "engine/base/Color.h"
#include "engine/reflect/CallList.h"
#include "engine/scene/Behaviour.h"

class Label;

// Colours a label by the toggle beside it, from its first change on.
class ToggleTextColor : public Behaviour {
    DESCRIBED(ToggleTextColor, Behaviour)

    void OnAwake() override;

    Ref<Label> m_label;
    Color m_activeColor;
    Color m_inactiveColor;
};

// Makes calls with the opposite of each new value of the toggle beside it.
class InvertedToggleEvent : public Behaviour {
    DESCRIBED(InvertedToggleEvent, Behaviour)

    void OnStart() override;

    CallList m_onValueChangedInverse;
};
