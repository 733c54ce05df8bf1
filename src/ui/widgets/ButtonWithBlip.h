#pragma once

#include "engine/ui/controls/Button.h"

// A button with a notification dot.
class ButtonWithBlip : public Button {
    DESCRIBED(ButtonWithBlip, Button)

public:
    void SetBlipVisible(bool visible);

private:
    Ref<SceneObject> m_blip;
};
