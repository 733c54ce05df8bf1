#pragma once

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class Button;

// A strip of tab buttons, of which one is chosen; the first at start.
class Tabs : public Behaviour {
    DESCRIBED(Tabs, Behaviour)

public:
    void SetButtons(int index);

    Signal<int> RaiseTabChange;

private:
    void OnAwake() override { SetButtons(0); }

    std::vector<Ref<Button>> m_buttons;
    Color m_active = Color::FromRgb(0x2A918D);
    Color m_inactive = Color::FromRgb(0xB98558);
};
