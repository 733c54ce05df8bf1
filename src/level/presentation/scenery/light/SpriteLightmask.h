#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Mesh;
class Sprite;

// Draws a sprite as the mesh of the MeshRenderer beside it. Its colours travel in the vertices, so all masks share one
// material: the red light in UV sets 1 and 2, the ambient in 3 and 4, the green light as tangent and the fog as colour.
class SpriteLightmask : public Behaviour {
    DESCRIBED(SpriteLightmask, Behaviour)
public:
    int MeshVertexCount() const;
    // A new sprite shows at the next build of the mesh.
    Ref<::Sprite> Sprite() const { return m_sprite; }
    void SetSprite(Ref<::Sprite> sprite) { m_sprite = std::move(sprite); }

    // Each takes as many entries as the mask has vertices.
    void SetAmbientColor(const std::vector<Vector2>& rg, const std::vector<Vector2>& ba);
    void SetRedChannelData(const std::vector<Vector2>& rg, const std::vector<Vector2>& ba);
    void SetGreenChannelData(const std::vector<Vector4>& rgba);
    void SetFogData(const std::vector<Color>& colors);

private:
    void OnAwake() override;
    Mesh* GetMesh() const;

    Ref<::Sprite> m_sprite;
    // The mask's own colours, as the scenes set them; the group's are the ones drawn.
    Color m_ambient{0.5f, 0.5f, 0.5f, 1};
    Color m_redChannel;
    Color m_greenChannel;
    Color m_fog;
    bool m_flipX = false;
    bool m_flipY = false;

    // Per vertex, as the mesh carries them.
    std::vector<Vector4> m_greenChannelData;
    std::vector<Color> m_fogData;
    std::vector<Vector2> m_ambientData1;
    std::vector<Vector2> m_ambientData2;
    std::vector<Vector2> m_redChannelData1;
    std::vector<Vector2> m_redChannelData2;
};

// Gives its colours to a set of masks, each colour whenever it has changed.
class SpriteLightmaskGroup : public Behaviour {
    DESCRIBED(SpriteLightmaskGroup, Behaviour)
public:
    // Each within a ten-thousandth in every part compared.
    static bool Equals(Color color, Vector4 packed);
    static bool Equals(Color color, Vector3 packed);
    static bool Equals(Color color, Vector2 rg, Vector2 ba);
    static bool Equals(Color color, Color other);

private:
    void OnStart() override {
        Initialize();
        CheckChanges();
    }
    void OnFrame() override { CheckChanges(); }
    // Packed arrays as long as the largest mask's mesh, filled with nothing yet.
    void Initialize();
    void CheckChanges();

    std::vector<Ref<SpriteLightmask>> m_sprites;
    Color m_ambient;
    Color m_redChannel;
    Color m_greenChannel;
    Color m_fog;

    std::vector<Vector2> m_ambientData1;
    std::vector<Vector2> m_ambientData2;
    std::vector<Vector2> m_redChannelData1;
    std::vector<Vector2> m_redChannelData2;
    std::vector<Vector4> m_greenChannelData;
    std::vector<Color> m_fogData;
};
