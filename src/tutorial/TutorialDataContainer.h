#pragma once

#include "engine/base/Vector.h"

// What the aim-line preview shows, for the step that waits for the matching shot.
struct TutorialDataContainer {
    // Of the previewed launch; zero when its speed is next to nothing.
    Vector2 DragDirectionNormalized{0, 0};
    // In world units.
    Vector2 TargetAimPosition{0, 0};
};
