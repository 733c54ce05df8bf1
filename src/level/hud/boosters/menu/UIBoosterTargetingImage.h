#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

// Covers the screen while a booster is selected, and reports drags on it.
class UIBoosterTargetingImage : public Behaviour, public IDragListener {
    DESCRIBED(UIBoosterTargetingImage, Behaviour)

    void OnDrag(const PointerEvent& event) override;
};
