#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

class Sprite;

// The colours that a light mask is painted in.
struct LightmaskColors {
    bool AlmostEquals(const LightmaskColors& other) const;

    Color ambient;
    // The lights that the sprite's red and green channels let through.
    Color redChannel;
    Color greenChannel;
    Color fog;
};

// Draws a sprite as the mesh of the MeshRenderer beside it. Its colours travel in the vertices, so all masks share one
// material: the red light in UV sets 1 and 2, the ambient in 3 and 4, the green light as tangent and the fog as colour.
class SpriteLightmask : public Behaviour {
    DESCRIBED(SpriteLightmask, Behaviour)
public:
    void SetColors(const LightmaskColors& colors);

private:
    void OnAwake() override;

    Ref<Sprite> m_sprite;
    bool m_flipX = false;
    bool m_flipY = false;
};

// Gives its colours to a set of masks, whenever they have changed.
class SpriteLightmaskGroup : public Behaviour {
    DESCRIBED(SpriteLightmaskGroup, Behaviour)

    void OnStart() override { CheckChanges(); }
    void OnFrame() override { CheckChanges(); }
    void CheckChanges();

    std::vector<Ref<SpriteLightmask>> m_sprites;
    Color m_ambient;
    Color m_redChannel;
    Color m_greenChannel;
    Color m_fog;
    std::optional<LightmaskColors> m_written;
};
