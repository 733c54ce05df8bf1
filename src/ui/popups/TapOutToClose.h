#pragma once

#include "core/util/runtime/SceneBehaviour.h"

class Button;
class Graphic;

namespace Popups {
class IPopup;
}

// The area around a popup's panel, where a tap closes it. It only works in a popup that has "closeOnTapOut".
class TapOutToClose : public SceneBehaviour {
    DESCRIBED(TapOutToClose, SceneBehaviour)

public:
    void Init(const Ref<Popups::IPopup>& popup);

private:
    Ref<Button> m_button;
    // A backdrop that would otherwise swallow the tap.
    Ref<Graphic> m_background;
};
