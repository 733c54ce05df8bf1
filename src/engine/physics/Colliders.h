#pragma once

#include "engine/physics/Collider.h"
#include "engine/reflect/Enum.h"

// The kinds of collider. Their sizes are as authored, before the transform's scale.

class BoxCollider : public Collider {
    DESCRIBED(BoxCollider, Collider)

public:
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);

private:
    Shape MakeShape(const Matrix& placement) const override;

    Vector2 m_size{1};
};

// Under an uneven scale it stays round and takes the larger factor.
class CircleCollider : public Collider {
    DESCRIBED(CircleCollider, Collider)

public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    Shape MakeShape(const Matrix& placement) const override;

    float m_radius = 0.5f;
};

enum class CapsuleDirection { Vertical, Horizontal };
ENUM_NAMES(CapsuleDirection, Vertical, Horizontal)

// Fills a box of its size, with round ends in its direction.
class CapsuleCollider : public Collider {
    DESCRIBED(CapsuleCollider, Collider)

public:
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);
    CapsuleDirection Direction() const { return m_direction; }
    void SetDirection(CapsuleDirection direction);

private:
    Shape MakeShape(const Matrix& placement) const override;

    Vector2 m_size{1, 2};
    CapsuleDirection m_direction = CapsuleDirection::Vertical;
};

// One closed path, in either direction, concave or not, and solid inside. Spline ground is one of these.
class PolygonCollider : public Collider {
    DESCRIBED(PolygonCollider, Collider)

public:
    const std::vector<Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

private:
    Shape MakeShape(const Matrix& placement) const override;

    std::vector<Vector2> m_points;
};
