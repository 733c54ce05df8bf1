#pragma once

#include <vector>

#include "engine/reflect/Described.h"
#include "engine/ui/pointer/Raycaster.h"

struct PointerEvent;

// Beside a canvas, announces each click on a control with Event_UIElementClicked. It only watches, so the canvas needs
// a plain Raycaster too.
class AnalyticsUIListener : public Raycaster {
    DESCRIBED(AnalyticsUIListener, Raycaster)

public:
    void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override;
};
