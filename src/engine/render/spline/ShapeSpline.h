#pragma once

#include "engine/base/Vector.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

#include <vector>

// How a curve passes through a control point. Level files store these numbers.
enum class TangentMode { Linear = 0, Continuous = 1, Broken = 2 };
ENUM_NAMES(TangentMode, Linear, Continuous, Broken)

struct SplinePoint {
    DESCRIBED(SplinePoint)

    Vector3 position{0};
    // From the position to the Bezier handles: the left one toward the previous point, the right one toward the next.
    // A linear point ignores them; a continuous one that has none is rounded to suit its neighbours.
    Vector3 leftTangent{0};
    Vector3 rightTangent{0};
    TangentMode mode = TangentMode::Linear;
    // Scales the border's thickness here.
    float height = 1;
    // Which border sprite runs from here to the next point.
    int spriteIndex = 0;

    bool operator==(const SplinePoint&) const = default;
};

// A point on the curve itself.
struct SplineSample {
    Vector2 position{0};
    float height = 1;
    int spriteIndex = 0;
};

// Control points joined by cubic Bezier pieces, as a closed outline or an open line.
class ShapeSpline {
    DESCRIBED(ShapeSpline)

public:
    static constexpr float MinPointDistance = 0.01f;

    // Throws std::invalid_argument for an index out of range, or a point too close to a neighbour.
    void InsertPoint(int index, Vector3 position);
    int PointCount() const { return static_cast<int>(points.size()); }

    // `detail` samples for each curved piece and one for each straight one. A closed spline's first is not repeated.
    std::vector<SplineSample> Sample(int detail) const;

    bool operator==(const ShapeSpline&) const = default;

    std::vector<SplinePoint> points;
    bool isOpen = false;
};
