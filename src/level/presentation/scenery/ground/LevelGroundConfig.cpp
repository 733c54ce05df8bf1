/*
 * Writes the look of a biome's ground into two materials. ApplyTo gives the fill and the border
 * the same texture, tiling and center grading, and then gives the gradient band to the border
 * alone.
 */
#include "level/presentation/scenery/ground/LevelGroundConfig.h"

#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"

DESCRIBE(LevelGroundConfig) {
    FIELDS(m_groundTex, m_tile, m_offset, m_centerHighlight, m_centerSaturation, m_centerBrightness, m_gradientTint,
           m_gradientSaturation, m_gradientBrightness, m_gradientVisibility);
    OPTIONAL_FIELDS(m_gradientMask);
}

void LevelGroundConfig::SetTileOffset(Material& material) const {
    // One vector carries both, the tiling first and the offset after it.
    material.SetVector("_WsTex_ST", {m_tile, m_offset});
}

// Used for both materials, so a change here shows on the fill and on the border. The keyword is
// switched either way, so that one left on by an earlier config does not stay.
void LevelGroundConfig::SetMatProperties(Material& material) const {
    SetTileOffset(material);
    material.SetTexture("_WsTex", m_groundTex);
    material.SetColor("_CenterTint", m_centerHighlight);
    material.SetFloat("_CenterSatur", m_centerSaturation);
    material.SetFloat("_CenterBright", m_centerBrightness);
    // Grading the fill at full saturation and brightness, untinted, leaves it as it is, and a software rasteriser pays
    // for it in every pixel of the ground.
    material.SetKeyword(UngradedKeyword,
                        m_centerHighlight.a == 0 && m_centerSaturation == 1 && m_centerBrightness == 1);
}

void LevelGroundConfig::ApplyTo(Material& fill, Material& border) const {
    SetMatProperties(fill);
    SetMatProperties(border);
    // Without a mask in the config, the border material keeps the one it has.
    if (m_gradientMask) border.SetTexture("_GradMask", m_gradientMask);
    border.SetColor("_GradTint", m_gradientTint);
    border.SetFloat("_GradSatur", m_gradientSaturation);
    border.SetFloat("_GradBright", m_gradientBrightness);
    border.SetFloat("_GradVis", m_gradientVisibility);
}

// ApplyTo does not make this check; it sets the ground texture as it finds it.
bool LevelGroundConfig::CheckNulls() const {
    if (m_groundTex) return true;
    Debug::LogErrorFormat("Ground texture is null at LevelVisualSetup {0}", Name());
    return false;
}
