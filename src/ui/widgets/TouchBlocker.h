#pragma once

#include "engine/ui/graphics/Graphic.h"

// Swallows the touches on its area, whatever its "hit" says.
class TouchBlocker : public HitArea {
    DESCRIBED(TouchBlocker, HitArea)

    bool TakesHit(Vector2 point) const override;
};
