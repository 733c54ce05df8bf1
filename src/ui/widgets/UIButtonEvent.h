#pragma once

#include "core/events/SimpleEvent.h"
#include "engine/scene/Behaviour.h"

class Button;

// Makes a button send an event on the bus, in place of what code had it do.
class UIButtonEvent : public Behaviour {
    DESCRIBED(UIButtonEvent, Behaviour)

    void OnEnable() override;

    SimpleEvent evt{};
    Ref<Button> button;
};
