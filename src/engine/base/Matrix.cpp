/*
 * Builds transforms from moves, turns, scales and projections, and reads angles back out of them.
 * Compose is the common path: it takes its turns from Rotation, and both Scaling and Orthographic
 * go through it. EulerAngles undoes the turn order of Rotation, so the two must change together.
 */
#include "engine/base/Matrix.h"

#include "engine/base/Math.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace {

// The turn that takes one axis towards another.
Matrix Turn(int fromAxis, int toAxis, float degrees) {
    const Vector2 turn = Math::Direction(degrees);
    Matrix result;
    // The result starts as the identity, so only the plane of the two axes changes. Turning 0
    // towards 1 by 90 degrees sends +x to +y and +y to -x.
    result.columns[fromAxis][fromAxis] = turn.x;
    result.columns[fromAxis][toAxis] = turn.y;
    result.columns[toAxis][fromAxis] = -turn.y;
    result.columns[toAxis][toAxis] = turn.x;
    return result;
}

float FullTurnAngle(float sine, float cosine) {
    const float degrees = Math::Repeat(Math::AngleOf({cosine, sine}), 360);
    // Repeat may return 360 itself after rounding, which is the same angle as 0.
    return degrees >= 360 ? 0 : degrees;
}

} // namespace

Matrix Matrix::Translation(Vector3 offset) {
    Matrix result;
    result.columns[3] = Vector4(offset, 1);
    return result;
}

Matrix Matrix::Scaling(Vector3 scale) {
    return Compose(Vector3(0), Vector3(0), scale);
}

Matrix Matrix::Rotation(Vector3 eulerAngles) {
    const Matrix aboutZ = eulerAngles.z == 0 ? Matrix() : Turn(0, 1, eulerAngles.z);
    if (eulerAngles.x == 0 && eulerAngles.y == 0) {
        return aboutZ;
    }
    // Read from the right: z is applied first, then x, then y.
    return Turn(2, 0, eulerAngles.y) * Turn(1, 2, eulerAngles.x) * aboutZ;
}

Matrix Matrix::Compose(Vector3 position, Vector3 eulerAngles, Vector3 scale) {
    Matrix result = Rotation(eulerAngles);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns, not the rows, makes the scale act before the turn.
        result.columns[axis] *= scale[axis];
    }
    result.columns[3] = Vector4(position, 1);
    return result;
}

Matrix Matrix::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    const Vector3 min(left, bottom, nearZ);
    const Vector3 max(right, top, farZ);
    // For x from 0 to 200 the scale is 0.01 and the offset -1, so 50 maps to -0.5.
    return Compose(-(max + min) / (max - min), Vector3(0), 2.f / (max - min));
}

Matrix Matrix::Perspective(float verticalDegrees, float aspect, float nearZ, float farZ) {
    const float focal = 1 / std::tan(verticalDegrees * Math::DegToRad / 2);
    const float depth = farZ - nearZ;
    // The 1 in the third column copies z into w, so dividing by w shrinks what is far. With planes
    // at 1 and 3, z becomes 2z - 3, giving -1 / 1 and 3 / 3 at the two ends.
    return {{{focal / aspect, 0, 0, 0},
             {0, focal, 0, 0},
             {0, 0, (farZ + nearZ) / depth, 1},
             {0, 0, -2 * farZ * nearZ / depth, 0}}};
}

Matrix Matrix::operator*(const Matrix& other) const {
    return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

Matrix Matrix::Inverse() const {
    const glm::mat4 matrix(columns[0], columns[1], columns[2], columns[3]);
    // Also turns away subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(glm::determinant(matrix))) {
        return Scaling(Vector3(0));
    }
    const glm::mat4 inverse = glm::inverse(matrix);
    return {{inverse[0], inverse[1], inverse[2], inverse[3]}};
}

Vector3 Matrix::EulerAngles() const {
    const float sinX = -columns[2].y;
    // A length is never negative, so x comes back within 90 degrees of 0. A turn of 120 about x
    // reads as (60, 180, 180), which is the same rotation.
    const float cosX = Math::Length(Vector2(columns[0].y, columns[1].y));
    const float x = FullTurnAngle(sinX, cosX);
    // Pointing straight along y, the other two turns share an axis.
    if (cosX < 1e-5f) {
        // Puts the whole shared turn into y and leaves z at 0.
        return {x, FullTurnAngle(-columns[0].z, columns[0].x), 0};
    }
    return {x, FullTurnAngle(columns[2].x, columns[2].z), FullTurnAngle(columns[0].y, columns[1].y)};
}
