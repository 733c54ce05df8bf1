#pragma once

#include "engine/base/Vector.h"

// A 4 x 4 transform, stored by columns as OpenGL wants it. `a * b` applies b first. It starts as the identity.
struct Matrix {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix Translation(Vector3 offset);
    static Matrix Scaling(Vector3 scale);
    // Turns about z, then x, then y, in degrees.
    static Matrix Rotation(Vector3 eulerAngles);
    // Scales, then turns, then moves.
    static Matrix Compose(Vector3 position, Vector3 eulerAngles, Vector3 scale);
    // Maps the box to -1..1 on each axis. The view looks along +z.
    static Matrix Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Matrix Perspective(float verticalDegrees, float aspect, float nearZ, float farZ);

    Matrix operator*(const Matrix& other) const;
    Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    bool operator==(const Matrix&) const = default;

    // These ignore projection.
    Vector3 TransformPoint(Vector3 point) const { return Vector3(*this * Vector4(point, 1)); }
    Vector2 TransformPoint(Vector2 point) const { return Vector2(*this * Vector4(point, 0, 1)); }
    Vector3 TransformVector(Vector3 vector) const { return Vector3(*this * Vector4(vector, 0)); }
    Vector2 TransformVector(Vector2 vector) const { return Vector2(*this * Vector4(vector, 0, 0)); }

    // A transform that flattens space has no inverse, and gives one that maps everything to the origin.
    Matrix Inverse() const;
    Vector3 Position() const { return Vector3(columns[3]); }
    // The angles of a pure rotation, each in 0..360.
    Vector3 EulerAngles() const;
    const float* Data() const { return &columns[0].x; }
};
