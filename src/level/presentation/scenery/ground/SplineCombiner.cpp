/*
 * Joins ground shapes that cross into one outline. Shapes with a parent are dropped and the rest
 * are refined; then each is tried against the others, from the last to the first. At the first
 * crossing found, the merged shape takes the other's place in the list and the tried one is
 * removed.
 */
#include "level/presentation/scenery/ground/SplineCombiner.h"

#include "core/util/geometry/OutlineUtils.h"
#include "engine/base/Math.h"

namespace {

using Shape = SpriteShapeObjectData;

constexpr int RefinementSteps = 3;

// Crossings are found between control points, so these must lie close along every curve.
void IncreasePointCount(Shape& shape) {
    // The work is done in the condition, which also ends the loop early once IncreasePointCount
    // returns false.
    for (int step = 0; step < RefinementSteps && shape.IncreasePointCount(); ++step) {
    }
}

Shape CombineSpriteShape(const Shape& first, const Shape& second,
                         const std::vector<OutlineUtils::Intersection>& outline) {
    Shape combined;
    combined.templateGuid = first.templateGuid;
    combined.pointScale = std::max(first.pointScale, second.pointScale);
    for (const OutlineUtils::Intersection& point : outline) {
        // An index below zero means that the point is not taken from that shape; with both set, it
        // is a crossing of the two.
        if (point.IndexA >= 0 && point.IndexB >= 0) {
            const Vector3 a = first.GetInterpolatedPointOffset(point.IndexA, point.PosA);
            const Vector3 b = second.GetInterpolatedPointOffset(point.IndexB, point.PosB);
            // The longer offset wins: with lengths of 0.2 and 0.5 the second shape's is used.
            const Vector3 outer = Math::Length(a) < Math::Length(b) ? b : a;
            combined.AddPoint(Vector3(point.Position, 0) + outer, Vector3(0), Vector3(0));
        } else if (point.IndexA >= 0) {
            combined.AddPointFromAnotherSpline(first, point.IndexA);
        } else {
            combined.AddPointFromAnotherSpline(second, point.IndexB);
        }
    }
    combined.FixTangentLengths();
    return combined;
}

void TryToCombineSpriteShape(std::vector<Shape>& shapes, size_t index) {
    const Shape& tried = shapes[index];
    const std::vector<Vector2> triedPoints = tried.GetGlobalSplinePositions();
    for (Shape& other : shapes) {
        if (&other == &tried) continue;
        // The tried shape is A and the other one B, the same order in which CombineSpriteShape
        // reads IndexA and IndexB.
        if (const auto outline = OutlineUtils::GetCombinedOutline(triedPoints, other.GetGlobalSplinePositions())) {
            other = CombineSpriteShape(tried, other, *outline);
            // Erasing shifts the elements that tried and other refer to, so it comes after the
            // merge, and the method returns at once.
            shapes.erase(shapes.begin() + index);
            return;
        }
    }
}

} // namespace

std::vector<Shape> SplineCombiner::GetCombinedSpriteShapes(std::vector<Shape> shapes) {
    std::erase_if(shapes, [](const Shape& shape) { return shape.HasParent(); });
    std::ranges::for_each(shapes, IncreasePointCount);
    // Going backwards, an erase moves only shapes that had their turn. If 2 of three shapes
    // crosses 0, the merged shape goes into slot 0, slot 2 is erased, and 1 is tried next.
    for (size_t index = shapes.size(); index-- > 0;) {
        TryToCombineSpriteShape(shapes, index);
    }
    return shapes;
}
