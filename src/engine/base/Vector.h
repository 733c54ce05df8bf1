#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Vectors of 32-bit floats. Like a float, a vector declared without an initialiser holds no value: write `Vector2
// v{};`. `Vector2(v3)` drops z and `Vector3(v2, 0)` adds it. Lengths, angles and interpolation are in Math.h.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

inline constexpr Vector2 VectorUp{0, 1};
inline constexpr Vector2 VectorDown{0, -1};
inline constexpr Vector2 VectorLeft{-1, 0};
inline constexpr Vector2 VectorRight{1, 0};
