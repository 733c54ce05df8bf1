#pragma once

#include "engine/base/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

// Paints a mesh of its own, which starts empty and is given in the object's space.
class MeshRenderer : public Renderer {
    DESCRIBED(MeshRenderer, Renderer)

public:
    Mesh& GetMesh() { return m_mesh; }
    const Mesh& GetMesh() const { return m_mesh; }
    // In place of the material's "_MainTex".
    void SetTexture(Ref<Texture> texture) { m_texture = std::move(texture); }
    // Multiplies the mesh's colours.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    Rect Bounds() const override;

protected:
    void Draw(DrawList& list) override;

private:
    Mesh m_mesh;
    Ref<Texture> m_texture;
    Color m_color;
};
