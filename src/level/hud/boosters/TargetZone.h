#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

#include <vector>

// The band of the world that a booster acts on. It is measured along the top of a camera area, and may slant.
struct TargetZone {
    // `range` is from and to, in fractions of the area's width.
    static TargetZone Of(const Rect& area, Vector2 range, Vector2 direction);
    // From and to as world x.
    static Vector2 GetRangeWorldSpace(const Rect& area, Vector2 range);

    // Its edges are outside.
    bool IsInRange(Vector2 point) const { return IsInRangeInternal(point); }
    // By its lower left or its upper right corner.
    bool IsInRange(const Rect& bounds) const { return IsInRange(bounds.Min()) || IsInRange(bounds.Max()); }
    // The x of each border between that many equal sectors, both ends included.
    std::vector<float> SectorBorders(float sectors) const;
    bool IsInRangeInternal(Vector2 point) const;

    float start = 0;
    float end = 0;
    float top = 0;
    float bottom = 0;
    // Along its edges, downwards.
    Vector2 direction{0, -1};
};
