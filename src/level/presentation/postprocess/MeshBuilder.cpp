/*
 * Fills a mesh with a flat grid or a disc of rings, both as indexed triangles that share vertices.
 * Each build clears the mesh first, so it can be reused. A grid needs at least one cell a side, as
 * its positions are divided by that count.
 */
#include "level/presentation/postprocess/MeshBuilder.h"

#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

namespace {

constexpr const char* MeshName = "PostProcessing Mesh";
constexpr uint32_t Sectors = 36;
// A tier's first and last vertex coincide.
constexpr uint32_t TierVertices = Sectors + 1;

} // namespace

void MeshBuilder::BuildQuadMesh(Mesh& mesh, int gridSize) {
    mesh.Clear();
    mesh.name = MeshName;
    const auto cells = static_cast<uint32_t>(gridSize);
    for (uint32_t row = 0; row <= cells; ++row) {
        for (uint32_t column = 0; column <= cells; ++column) {
            // With 2 cells a side, columns 0, 1 and 2 land at -1, 0 and 1.
            mesh.positions.emplace_back(column * 2.f / cells - 1, row * 2.f / cells - 1, 0);
            if (row == cells || column == cells) continue;
            const uint32_t corner = column + (cells + 1) * row;
            const uint32_t above = corner + cells + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
}

void MeshBuilder::BuildCircularMesh(Mesh& mesh, int tiers) {
    mesh.Clear();
    mesh.name = MeshName;
    mesh.positions.emplace_back(0);
    for (int tier = 0; tier < tiers; ++tier) {
        // Vertex 0 is the centre, so the tiers start at 1, 38, 75 and so on.
        const uint32_t outer = 1 + TierVertices * tier;
        for (uint32_t step = 0; step < TierVertices; ++step) {
            mesh.positions.emplace_back(Math::Direction(step * 360.f / Sectors - 180) * ((tier + 1.f) / tiers), 0);
            // The last step wraps to the tier's first vertex, which lies on the same spot, so its
            // triangles have no area.
            const uint32_t next = (step + 1) % TierVertices;
            if (tier == 0) {
                mesh.indices.insert(mesh.indices.end(), {0, outer + step, outer + next});
            } else {
                const uint32_t inner = outer - TierVertices;
                mesh.indices.insert(mesh.indices.end(), {inner + step, outer + step, outer + next, inner + step,
                                                         outer + next, inner + next});
            }
        }
    }
}
