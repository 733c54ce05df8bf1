/*
 * Turns a few points into closed outlines for terrain. The ground is gathered point by point with
 * Add, can be asked for its height and flatness on the way, and becomes a spline at the end; the
 * other shapes are made in one call each. HeightAt and ToSpline must describe the same curve, or
 * what is placed by height would not meet the drawn ground.
 */
#include "tools/levels/GroundOutline.h"

#include "core/util/geometry/OutlineUtils.h"
#include "engine/base/Math.h"
#include "tools/levels/LevelSourceError.h"

namespace {

constexpr float Overhang = 30;
constexpr float Depth = 30;
// Grass follows the outline's points, so flat ground needs some too.
constexpr float FlatPieceLength = 2;
constexpr float Tolerance = 0.005f;

SplinePoint Corner(Vector2 position) {
    return {.position = {position, 0}};
}

// `back` and `ahead` are offsets from the position, not points of their own.
SplinePoint Bend(Vector2 position, Vector2 back, Vector2 ahead) {
    return {
        .position = {position, 0}, .leftTangent = {back, 0}, .rightTangent = {ahead, 0}, .mode = TangentMode::Broken};
}

std::vector<Vector2> WithFlatsDivided(const std::vector<Vector2>& points) {
    std::vector<Vector2> divided{points.front()};
    for (const Vector2 to : std::span(points).subspan(1)) {
        const Vector2 from = divided.back();
        // Flat ground from x = 0 to x = 5 gives CeilToInt(2.5) = 3 pieces, with new points at 1.67
        // and 3.33. A slope stays one piece, because points on its straight line would change the
        // curve.
        const int pieces = from.y == to.y ? Math::CeilToInt((to.x - from.x) / FlatPieceLength) : 1;
        for (int piece = 1; piece < pieces; ++piece) {
            divided.push_back(Math::Lerp(from, to, static_cast<float>(piece) / pieces));
        }
        divided.push_back(to);
    }
    return divided;
}

void MakeClockwise(std::vector<Vector2>& points) {
    if (points.size() < 3) throw LevelSourceError("a shape needs three points or more");
    if (!OutlineUtils::IsClockwiseWinding(points)) std::ranges::reverse(points);
}

} // namespace

void GroundOutline::Add(Vector2 point) {
    // An equal x is refused too: HeightAt divides by the distance between neighbours and relies on
    // their order.
    if (!m_points.empty() && point.x <= m_points.back().x) {
        throw LevelSourceError("the ground's points must run from left to right");
    }
    m_points.push_back(point);
}

// Needs at least one point. Beyond either end the height is that of the end point. Between (0,0)
// and (10,4), x = 5 gives 2 and x = 2.5 gives 0.625.
float GroundOutline::HeightAt(float x) const {
    const auto next = std::ranges::find_if(m_points, [x](Vector2 point) { return point.x > x; });
    if (next == m_points.end()) return m_points.back().y;
    if (next == m_points.begin()) return next->y;
    return Math::SmoothStep(next[-1].y, next->y, Math::InverseLerp(next[-1].x, next->x, x));
}

// Comparing the two ends and the points between them is enough, because the curve neither rises
// above nor falls below its two neighbouring points.
bool GroundOutline::IsFlat(float left, float right) const {
    const float height = HeightAt(left);
    const auto differs = [height](float other) { return std::abs(other - height) > Tolerance; };
    const auto isBump = [&](Vector2 point) { return point.x > left && point.x < right && differs(point.y); };
    return !differs(HeightAt(right)) && std::ranges::none_of(m_points, isBump);
}

SplineLists GroundOutline::ToSpline() const {
    std::vector<Vector2> top = m_points;
    // The added end points keep the height of their neighbours, so the ground runs on flat past
    // both ends.
    top.insert(top.begin(), top.front() - Vector2(Overhang, 0));
    top.push_back(top.back() + Vector2(Overhang, 0));
    top = WithFlatsDivided(top);

    SplineLists spline;
    spline.Append(Corner(top.front()));
    for (size_t index = 1; index + 1 < top.size(); ++index) {
        const auto handleTowards = [&](Vector2 other) {
            // A horizontal handle a third of the way to the neighbour makes the Bezier curve equal
            // to the smooth step in HeightAt. A neighbour 6 to the right at another height gives
            // (2, 0); one at the same height gives no handle, which keeps that side straight.
            return Vector2(other.y == top[index].y ? 0 : (other.x - top[index].x) / 3, 0);
        };
        const Vector2 back = handleTowards(top[index - 1]);
        const Vector2 ahead = handleTowards(top[index + 1]);
        spline.Append(back.x == 0 && ahead.x == 0 ? Corner(top[index]) : Bend(top[index], back, ahead));
    }
    // Measured from the lowest point, so that the underside stays below every dip.
    const float bottom = std::ranges::min(top, {}, [](Vector2 point) { return point.y; }).y - Depth;
    spline.Append(Corner(top.back()));
    spline.Append(Corner({top.back().x, bottom}));
    spline.Append(Corner({top.front().x, bottom}));
    return spline;
}

SplineLists GroundOutline::Polygon(std::vector<Vector2> corners) {
    MakeClockwise(corners);
    SplineLists spline;
    for (const Vector2 corner : corners) {
        spline.Append(Corner(corner));
    }
    return spline;
}

SplineLists GroundOutline::Blob(std::vector<Vector2> points) {
    MakeClockwise(points);
    SplineLists spline;
    const size_t count = points.size();
    for (size_t index = 0; index < count; ++index) {
        // The handle is a fifth of the way from the previous point to the next, so the curve
        // passes each point in that direction. Adding `count` before taking 1 away keeps the
        // unsigned index from wrapping below zero.
        const Vector2 handle = (points[(index + 1) % count] - points[(index + count - 1) % count]) / 5.f;
        SplinePoint point = Bend(points[index], -handle, handle);
        point.mode = TangentMode::Continuous;
        spline.Append(point);
    }
    return spline;
}

SplineLists GroundOutline::Island(float left, float right, float top) {
    constexpr float Lip = 0.8f;
    const float width = right - left;
    if (width <= 0) throw LevelSourceError("an island's left end comes first");
    // The depth grows with the width up to a limit: 5 wide gives 2.4, and from 7 on it stays at
    // 2.8.
    const float depth = std::min(1.4f + width / 5, 2.8f);

    SplineLists spline;
    spline.Append(Corner({left, top}));
    spline.Append(Corner({right, top}));
    // Below straight sides of height Lip, the underside curves to its lowest point, a little right
    // of the middle, and back up. The points run clockwise, as in the other shapes.
    spline.Append(Bend({right, top - Lip}, {0, 0}, {0, -depth / 4}));
    spline.Append(Bend({left + width * 0.55f, top - depth}, {width / 4, 0}, {-width / 4, 0}));
    spline.Append(Bend({left, top - Lip}, {0, -depth / 4}, {0, 0}));
    return spline;
}
