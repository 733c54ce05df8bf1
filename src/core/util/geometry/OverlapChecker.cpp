/*
 * Cuts the bounds along the overlapper's edges into four strips, each running the full length of
 * the other axis, so neighbouring strips share a corner area. The overlapper's corners then choose
 * which strips are offered, and the size constraint filters them.
 */
#include "core/util/geometry/OverlapChecker.h"

#include "core/util/geometry/OutlineUtils.h"

int OverlapChecker::FindBigEnoughBounds(const Rect& bounds, const Rect& overlapper, Vector2 sizeConstraint,
                                        std::vector<Rect>& results) {
    if (!OutlineUtils::RectsOverlap(bounds, overlapper)) {
        results.push_back(bounds);
        return 1;
    }
    const Rect left = Rect::FromMinMax(bounds.Min(), {overlapper.XMin(), bounds.YMax()});
    const Rect right = Rect::FromMinMax({overlapper.XMax(), bounds.YMin()}, bounds.Max());
    const Rect top = Rect::FromMinMax({bounds.XMin(), overlapper.YMax()}, bounds.Max());
    const Rect bottom = Rect::FromMinMax(bounds.Min(), {bounds.XMax(), overlapper.YMin()});

    int count = 0;
    const auto tryCorner = [&](Vector2 corner, const Rect& first, const Rect& second) {
        // A corner inside the bounds proves that neither strip beside it has a negative side.
        if (!OutlineUtils::RectContainsPoint(bounds, corner)) {
            return;
        }
        for (const Rect& strip : {first, second}) {
            // With bounds 0..10 on both axes, an overlapper at 2..4 and a 3 by 3 constraint, right
            // (6 by 10) and top (10 by 6) pass, each at two corners, so the count is 4.
            if (strip.width >= sizeConstraint.x && strip.height >= sizeConstraint.y) {
                results.push_back(strip);
                ++count;
            }
        }
    };
    tryCorner(TopLeft(overlapper), left, top);
    tryCorner(TopRight(overlapper), top, right);
    tryCorner(BottomRight(overlapper), bottom, right);
    tryCorner(BottomLeft(overlapper), left, bottom);
    return count;
}
