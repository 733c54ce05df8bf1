/*
 * Builds the shape of each kind of collider in the space that `placement` maps to. Setters store
 * the new value and call Changed; the base class asks MakeShape for the result. Boxes and polygons
 * transform their points, while circles and capsules stay round and work from position and scale.
 */
#include "engine/physics/Colliders.h"

#include "engine/base/Matrix.h"
#include "engine/physics/geometry/Outline.h"
#include "engine/physics/geometry/Shape.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BoxCollider) {
    FIELDS(m_size);
}

DESCRIBE(CircleCollider) {
    FIELDS(m_radius);
}

DESCRIBE(CapsuleCollider) {
    FIELDS(m_size, m_direction);
}

DESCRIBE(PolygonCollider) {
    FIELDS(m_points);
}

namespace {

// Column lengths ignore rotation and drop the sign of a mirrored axis: a scale of (-2, 3) gives
// (2, 3).
Vector2 ScaleOf(const Matrix& placement) {
    return {glm::length(Vector2(placement.columns[0])), glm::length(Vector2(placement.columns[1]))};
}

// Empty if any point is not finite, rather than some other polygon.
std::vector<Vector2> CleanPath(std::vector<Vector2> points, const Matrix& placement) {
    for (Vector2& point : points) {
        point = placement.TransformPoint(point);
    }
    return std::ranges::all_of(points, Planar::IsFinite) ? Outline::Cleaned(points) : std::vector<Vector2>();
}

} // namespace

void BoxCollider::SetSize(Vector2 size) {
    m_size = size;
    Changed();
}

Shape BoxCollider::MakeShape(const Matrix& placement) const {
    const Vector2 half = m_size / 2.0f;
    // Transforming the corners themselves lets a skewed placement give a slanted box.
    const std::vector<Vector2> corners = CleanPath({-half, {half.x, -half.y}, half, {-half.x, half.y}}, placement);
    return corners.empty() ? Shape() : Shape{.pieces = {Convex::Polygon(corners)}};
}

void CircleCollider::SetRadius(float radius) {
    m_radius = radius;
    Changed();
}

Shape CircleCollider::MakeShape(const Matrix& placement) const {
    const Vector2 scale = ScaleOf(placement);
    // A radius of 0.5 under a scale of (1, 3) becomes 1.5.
    return {.pieces = {Convex::Circle(Vector2(placement.Position()), m_radius * std::max(scale.x, scale.y))}};
}

void CapsuleCollider::SetSize(Vector2 size) {
    m_size = size;
    Changed();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    m_direction = direction;
    Changed();
}

Shape CapsuleCollider::MakeShape(const Matrix& placement) const {
    // The turn of the x axis in degrees: an axis along (0, 1) gives 90.
    const float angle = glm::degrees(std::atan2(placement.columns[0].y, placement.columns[0].x));
    return {.pieces = {Convex::CapsuleInBox(Vector2(placement.Position()), m_size * ScaleOf(placement),
                                            m_direction == CapsuleDirection::Vertical, angle)}};
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    Changed();
}

Shape PolygonCollider::MakeShape(const Matrix& placement) const {
    const std::vector<Vector2> path = CleanPath(m_points, placement);
    // The convex pieces come with the whole path they were cut from.
    return {Outline::Decomposed(path), path};
}
