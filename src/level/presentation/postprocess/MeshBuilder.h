#pragma once

#include "engine/reflect/Enum.h"

class Mesh;

// The meshes of screen effects. They span -1 to 1.
namespace MeshBuilder {

enum class MeshType { SimpleQuad, Quad, Circular, Existing };
ENUM_NAMES(MeshType, SimpleQuad, Quad, Circular, Existing)

void BuildQuadMesh(Mesh& mesh, int gridSize);
void BuildCircularMesh(Mesh& mesh, int tiers);

} // namespace MeshBuilder
