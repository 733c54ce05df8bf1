#pragma once

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Sprite;

// Triangles made at run time. Change the lists freely: they are read each time the mesh is drawn. Every list but the
// positions and the indices may be empty or short; missing colours are white, and the rest zero.
class Mesh : public Object {
public:
    static constexpr int UvSets = 5;

    // Replaces the contents with a sprite's quad, around its pivot.
    void SetToSprite(const Sprite& sprite);
    void Clear();
    int VertexCount() const { return static_cast<int>(positions.size()); }
    Rect Bounds() const;

    std::string name;
    std::vector<Vector3> positions;
    std::array<std::vector<Vector2>, UvSets> uv;
    std::vector<Color> colors;
    std::vector<Vector4> tangents;
    // Three to a triangle, in either winding.
    std::vector<uint32_t> indices;
};
