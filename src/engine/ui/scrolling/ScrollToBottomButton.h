#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/Behaviour.h"

class Button;
class DynamicScrollRect;

// A button that jumps a recycling list to its newest rows. It shows only while the list is well taller than its view
// and the view is well above the bottom.
class ScrollToBottomButton : public Behaviour {
    DESCRIBED(ScrollToBottomButton, Behaviour)

public:
    void OnButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnScroll();

    Ref<DynamicScrollRect> m_dynamicScrollRect;
    Ref<Button> m_button;
    Lifetime m_listening;
};
