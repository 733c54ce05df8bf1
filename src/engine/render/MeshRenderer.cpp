/*
 * Adds the component's own mesh to a draw list, tinted by its colour, and gives the mesh's bounds
 * in the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Extent.h"
#include "engine/render/Texture.h"

DESCRIBE(MeshRenderer) {
    FIELD(m_texture).Optional();
    FIELDS(m_color);
}

Rect MeshRenderer::Bounds() const {
    return Extent::Of(m_mesh.Bounds(), LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    const Color outer = list.Tint();
    list.SetTint(outer * m_color);
    list.AddMesh(m_mesh, m_texture);
    // The tint belongs to the list and would otherwise carry over to whatever is added next.
    list.SetTint(outer);
}
