/*
 * Fills a mesh with a sprite's quad, empties it, and measures the rectangle around its positions,
 * leaving out z.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Extent.h"
#include "engine/render/Sprite.h"

void Mesh::SetToSprite(const Sprite& sprite) {
    Clear();
    for (Vector2 corner : CornersOf(sprite.ContentBounds()))
        positions.emplace_back(corner, 0);
    for (Vector2 corner : CornersOf(sprite.Uv()))
        uv[0].push_back(corner);
    // Positions and uv list the corners in the same order, so one set of indices serves both; the
    // two triangles share the edge from corner 0 to corner 2.
    indices = {0, 1, 2, 0, 2, 3};
}

void Mesh::Clear() {
    positions.clear();
    uv = {};
    colors.clear();
    tangents.clear();
    indices.clear();
}

Rect Mesh::Bounds() const {
    Extent extent;
    for (const Vector3& position : positions)
        extent.Add(Vector2(position));
    return extent.ToRect();
}
