#pragma once

#include "engine/base/Rect.h"

#include <box2d/b2_collision.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

// Beyond this, in units or units a second, floats are too coarse for the solver.
inline constexpr float PhysicsLimit = 1e5f;

// False for not-a-number too.
inline bool IsWithinLimit(Vector2 value) {
    return std::abs(value.x) <= PhysicsLimit && std::abs(value.y) <= PhysicsLimit;
}

inline b2Vec2 ToSolver(Vector2 value) {
    return {value.x, value.y};
}

inline b2AABB ToSolver(const Rect& rect) {
    return {ToSolver(rect.Min()), ToSolver(rect.Max())};
}

inline Vector2 FromSolver(b2Vec2 value) {
    return {value.x, value.y};
}
