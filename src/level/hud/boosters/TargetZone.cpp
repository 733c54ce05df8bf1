/*
 * Converts a fraction of a camera area into a slanting band in world space, tests points against
 * it and divides its top edge into sectors.
 */
#include "level/hud/boosters/TargetZone.h"

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

TargetZone TargetZone::Of(const Rect& area, Vector2 range, Vector2 direction) {
    const Vector2 world = GetRangeWorldSpace(area, range);
    return {world.x, world.y, area.YMax(), area.y, direction};
}

Vector2 TargetZone::GetRangeWorldSpace(const Rect& area, Vector2 range) {
    // For an area from -5 with a width of 10, the range 0.2 to 0.6 becomes -3 to 1.
    const float start = area.x + range.x * area.width;
    return {start, start + (range.y - range.x) * area.width};
}

bool TargetZone::IsInRangeInternal(Vector2 point) const {
    const float slant = Math::Approximately(direction.y, 0) ? 0 : direction.x / direction.y;
    // Slides the point along the slant up to the top edge, where start and end are measured. A
    // level direction counts as vertical, which avoids a division by zero.
    const float xAtTop = point.x - (point.y - top) * slant;
    return start < xAtTop && xAtTop < end;
}

std::vector<float> TargetZone::SectorBorders(float sectors) const {
    if (sectors <= 0) return {start};
    std::vector<float> borders;
    for (int border = 0; border <= Math::CeilToInt(sectors); ++border) {
        borders.push_back(start + (end - start) / sectors * static_cast<float>(border));
    }
    return borders;
}
