#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

class Image;
class TabSystem;

// One tab of a TabSystem. A press counts only when the pointer is let go near where it went down, so that a drag
// across the tabs selects none.
class Tab : public Behaviour, public IPressListener, public IHoverListener {
    DESCRIBED(Tab, Behaviour)

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    // The tab's picture: the authored one, or the first among its children.
    Ref<Image> Background();

    // In screen units.
    float maxTouchMoveDistanceToPress = 32;

private:
    void OnStart() override;

    Ref<Image> background;
    Ref<TabSystem> tabSystem;
    bool isTouching = false;
    Vector2 touchDownPosition{0};
};
