#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/scene/DataAsset.h"

class Material;
class Texture;

// The look of a biome's ground: a texture that is laid over the world, and the band along its top.
class LevelGroundConfig : public DataAsset {
    DESCRIBED(LevelGroundConfig, DataAsset)
public:
    // Set on the materials where the fill's grading would leave its texture as it is.
    static constexpr const char* UngradedKeyword = "UNGRADED";

    void ApplyTo(Material& fill, Material& border) const;
    // Whether it has a ground texture; says so when it has none.
    bool CheckNulls() const;

private:
    void SetTileOffset(Material& material) const;
    void SetMatProperties(Material& material) const;

    Ref<Texture> m_groundTex;
    Ref<Texture> m_gradientMask;
    // Repeats to a world unit.
    Vector2 m_tile{0};
    Vector2 m_offset{0};
    // A tint counts by its alpha.
    Color m_centerHighlight = Color::Clear;
    float m_centerSaturation = 1;
    float m_centerBrightness = 1;
    Color m_gradientTint = Color::Clear;
    float m_gradientSaturation = 1;
    float m_gradientBrightness = 1;
    float m_gradientVisibility = 1;
};
