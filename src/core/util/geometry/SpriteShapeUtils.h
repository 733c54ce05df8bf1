#pragma once

#include "engine/render/spline/SplineShape.h"

namespace SpriteShapeUtils {

// Brings the mesh and collider of a shape that is off screen up to date now. False for one that is missing or in view.
inline bool ForceBakeMesh(SplineShape* shape) {
    if (!shape || shape->IsVisible()) {
        return false;
    }
    shape->Bake();
    return true;
}

} // namespace SpriteShapeUtils
