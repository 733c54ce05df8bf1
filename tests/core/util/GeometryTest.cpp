/*
 * Checks polygon joining, free-space search, spline splitting, triangle and rounding maths, and
 * node paths against small shapes whose answers can be worked out by hand. Box, Union and Through
 * build the inputs, so a case is mostly numbers. Outlines are wound clockwise with y pointing up,
 * which gives them a negative signed area, and the joining tests rely on that direction.
 */
#include "core/util/geometry/Bezier.h"
#include "core/util/geometry/OutlineUtils.h"
#include "core/util/geometry/OverlapChecker.h"
#include "core/util/geometry/SplineUtils.h"
#include "engine/reflect/Serialize.h"

#include <gtest/gtest.h>

using namespace OutlineUtils;

namespace {

// The corners run left-bottom, left-top, right-top, right-bottom, which is clockwise. Passing left
// greater than right reverses the winding, and the refusal test makes use of that.
Outline Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
}

// A refused join becomes an empty outline, so a case that should join fails on its point count and
// area instead of throwing.
Outline Union(const Outline& a, const Outline& b) {
    Outline points;
    for (const Intersection& point : GetCombinedOutline(a, b).value_or(std::vector<Intersection>())) {
        points.push_back(point.Position);
    }
    return points;
}

Bezier Through(std::initializer_list<float> xs) {
    Bezier path;
    for (const float x : xs) {
        path.AddNode({x, 0, 0}, {0, 1, 0});
    }
    return path;
}

} // namespace

// The area is the sum of both shapes less their overlap: two 2x2 boxes sharing a 1x1 corner give 4
// + 4 - 1 = 7. The points are the corners left outside plus the crossings, here 3 + 3 + 2 = 8. In
// the last case the triangle's slanted edge cuts 0.5 off the box, so 12.5 + 2.25 - 1.75 = 13.
TEST(OutlineUtils, CrossingOutlinesBecomeOneWithoutInnerEdges) {
    const struct {
        Outline a, b;
        size_t points;
        float area;
    } cases[] = {
        {Box(0, 0, 2, 2), Box(1, 1, 3, 3), 8, 7},
        {Box(0, 0, 4, 2), Box(1, 1, 2, 3), 8, 9},
        {Box(0, 1, 3, 2), Box(1, 0, 2, 3), 12, 5},
        {Box(1.5f, 1.5f, 3, 3), {{0, 0}, {0, 5}, {5, 0}}, 6, 13},
    };
    for (const auto& [a, b, points, area] : cases) {
        // Both argument orders must give the same size and area, so neither outline may be treated
        // as special.
        for (const Outline& joined : {Union(a, b), Union(b, a)}) {
            EXPECT_NEAR(GetPolygonArea(joined), -area, 1e-4);
            EXPECT_EQ(joined.size(), points);
        }
    }
}

TEST(OutlineUtils, IndicesNameTheCallersOutlinesWhicheverIsWalked) {
    const Outline inner = Box(1.5f, 1.5f, 3, 3);
    const Outline outer = {{0, 0}, {0, 5}, {5, 0}};
    const auto joined = GetCombinedOutline(inner, outer).value();
    for (const Intersection& point : joined) {
        // A negative index means that the point is not a corner of that outline. Where neither
        // index is negative, nothing is compared.
        if (point.IndexB < 0) {
            EXPECT_EQ(point.Position, inner.at(point.IndexA));
        } else if (point.IndexA < 0) {
            EXPECT_EQ(point.Position, outer.at(point.IndexB));
        }
    }
}

TEST(OutlineUtils, RefusesWhatItCannotJoin) {
    const Outline square = Box(0, 0, 2, 2);
    // In order: the same square, one apart, one fully inside, one wound the other way, one with
    // only two points, and one that repeats a corner.
    const Outline refused[] = {square,          Box(5, 5, 6, 6),  Box(0.5f, 0.5f, 1, 1),
                               Box(3, 1, 1, 3), {{1, 1}, {3, 3}}, {{1, 1}, {1, 3}, {1, 3}, {3, 1}}};
    for (const Outline& other : refused) {
        EXPECT_FALSE(GetCombinedOutline(square, other));
    }
}

TEST(OverlapChecker, ListsTheStripsBesideEachCornerInside) {
    const Rect area{0, 0, 10, 10};
    std::vector<Rect> strips;
    // The first rectangle covers the whole area and leaves no strip. The second lies outside, so
    // the area itself is listed even though it is smaller than the 99 by 99 asked for.
    EXPECT_EQ(OverlapChecker::FindBigEnoughBounds(area, {-1, -1, 12, 12}, {0, 0}, strips), 0);
    EXPECT_EQ(OverlapChecker::FindBigEnoughBounds(area, {20, 0, 1, 1}, {99, 99}, strips), 1);
    // The corner inside is (8, 3). The strip to its right is 2 wide, less than the 3 required, so
    // only the one above it, 7 high, remains.
    EXPECT_EQ(OverlapChecker::FindBigEnoughBounds(area, {-1, -1, 9, 4}, {3, 3}, strips), 1);
    // Results are appended to the list and earlier ones stay, while the return value counts the
    // current call alone.
    EXPECT_EQ(strips, (std::vector{area, Rect{0, 3, 10, 7}}));
    // All four corners lie inside and each adds two strips, hence 8.
    EXPECT_EQ(OverlapChecker::FindBigEnoughBounds(area, {4, 4, 1, 1}, {0, 0}, strips), 8);
}

TEST(SplineUtils, ASplitLiesOnTheCurveAndAlongIt) {
    const Vector2 start(0, 0), out(1, 2), end(4, 0), in(1, -1);
    // This call takes the end tangent with the opposite sign to the other spline functions, hence
    // -in.
    const auto split = SplineUtils::SolvePointAndTangents(start, out, end, -in, 0.25f);
    EXPECT_TRUE(Math::AlmostEqual(split.point, SplineUtils::CalculatePoint(start, out, end, in, 0.25f)));
    // The new tangent is scaled to the shorter piece: at 0.25 it is a quarter of the curve's own
    // tangent, so multiplying by 4 restores it.
    EXPECT_TRUE(Math::AlmostEqual(split.newTangent3 * 4.f, SplineUtils::CalculateTangent(start, out, end, in, 0.25f)));
    EXPECT_NEAR(SplineUtils::ApproximatePointOffset(start, out, end, in, 0.25f).y, split.point.y, 1e-5);
}

TEST(MathUtils, StepsAndTriangles) {
    // Rounding halves away from zero would give -3 here. A step of zero, two lines down, returns
    // the value unchanged.
    EXPECT_EQ(Math::RoundToNearestStep(-2.5f, 1), -2);
    EXPECT_EQ(Math::RoundToNearestStep(3.5f, 1), 4);
    EXPECT_EQ(Math::RoundToNearestStep(7, 0), 7);
    const Vector3 a(0, 0, 0), b(0, 2, 0), c(2, 0, 0);
    // The XY test ignores z, so 9 does not matter, and either winding is accepted. The point (1,
    // 1) lies on the slanted edge and counts as outside.
    EXPECT_TRUE(Math::PointInTriangle({0.5f, 0.5f, 9}, a, b, c, Math::AxisSpace::XY));
    EXPECT_TRUE(Math::PointInTriangle({0.5f, 0.5f, 9}, a, c, b, Math::AxisSpace::XY));
    EXPECT_FALSE(Math::PointInTriangle({1, 1, 0}, a, b, c, Math::AxisSpace::XY));
}

// Time 0 to 1 spans the whole path, so 0.5 falls on the middle of three nodes. Open paths clamp
// later times to the last node, while a looped path is back at its first node at 1.
TEST(Bezier, CurveTimeSpansOpenAndLoopedPaths) {
    const Bezier path = Through({1, 2, 4});
    EXPECT_EQ(path.GetPoint(0.5f, false).x, 2);
    EXPECT_EQ(path.GetPoint(7, false).x, 4);
    EXPECT_EQ(path.GetPoint(1, true).x, 1);
    EXPECT_EQ(Through({1}).GetPoint(0, false, Vector3(5)), Vector3(0));
    // The nodes span x from 1 to 4 at y 0, yet the bounds start at x 0 and reach one unit up and
    // down, as far as the tangents do.
    EXPECT_EQ(path.GetBounds({}), (Rect{0, -1, 4, 2}));
}

TEST(Bezier, MovesANodeRoundTheEndAndKeepsItsStoredKeys) {
    Bezier path = Through({0, 1, 2, 3, 4});
    // The node with x 3 lands at index 1 between its new neighbours 1 and 2, and node 0 moves
    // round to the end. A plain remove and insert would give 0, 3, 1, 2, 4.
    path.SetNodeIndex(3, 1);
    EXPECT_EQ(ToJson(path), ToJson(Through({1, 3, 2, 4, 0})));
    // The key is looked up by exactly this spelling and the type is read as a number, so renaming
    // the stored field fails here.
    EXPECT_EQ(ToJson(path, JsonStyle::Plain())["nodes"][0]["tangetType1"].AsInt(), 1);
}
