/*
 * Reads a bone's turn and scale back from the columns of its matrix.
 */
#include "engine/animation/rig/RigBone.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

float RigBone::Rotation() const {
    return glm::degrees(std::atan2(m_matrix.columns[0].y, m_matrix.columns[0].x));
}

Vector2 RigBone::Scale() const {
    const Vector2 right = m_matrix.columns[0];
    const Vector2 up = m_matrix.columns[1];
    // Mirroring makes the cross product negative; y carries that sign, x never does.
    return {glm::length(right), std::copysign(glm::length(up), right.x * up.y - right.y * up.x)};
}
