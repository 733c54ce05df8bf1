#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/PointerEvent.h"

// Something under the pointer.
struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Canvas> canvas;
    // Together these say what is painted over what.
    Canvas::Rank rank;
    int paintIndex = 0;
};

// Finds what lies under the pointer on the canvas beside it. A canvas without one gets this standard search, or that of
// the canvas above; a canvas with some gets only what the enabled ones report. Subclass it to filter or watch.
class Raycaster : public Behaviour {
    DESCRIBED(Raycaster, Behaviour)

public:
    // Appends to the hits.
    virtual void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits);

    // Over all canvases, topmost first.
    static std::vector<RaycastHit> RaycastAll(const PointerEvent& event);
};
