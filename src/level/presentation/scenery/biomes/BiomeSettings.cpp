/*
 * Lists the fields of a biome's settings and finds its entries by layer or id. A search returns
 * the first match, or null when there is none.
 */
#include "level/presentation/scenery/biomes/BiomeSettings.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

DESCRIBE(BiomeBackgroundSettings) {
    FIELDS(m_backgroundLayer, m_parallaxSpeed, m_zOffset, m_templateToSpawn);
}

DESCRIBE(BiomeDynamicItemSettings) {
    FIELDS(m_id, m_templateToSpawn, m_parallaxSpeed, m_offset, m_zOffset);
    OPTIONAL_FIELDS(m_width, m_layerName, m_layerOrder);
}

DESCRIBE(BiomeForegroundStaticItemSettings) {
    FIELDS(m_placement, m_zOffset, m_templateToSpawn);
}

DESCRIBE(BiomeForegroundCameraFollowItemSettings) {
    FIELDS(m_templateToSpawn);
}

DESCRIBE(BiomeSettings) {
    FIELDS(m_audioTheme, m_groundConfig, m_grass, m_background, m_foregroundStaticItem, m_dynamicItem,
           m_foregroundCameraFollowItem, m_lensFlareParallaxSpeed);
    OPTIONAL_FIELDS(m_lensFlareTemplate);
}

// The result points into the settings' own list, so it must not be kept beyond the settings or
// across a change to that list.
const BiomeBackgroundSettings* BiomeSettings::GetBackground(BiomeBackgroundLayer layer) const {
    const auto found = std::ranges::find(m_background, layer, &BiomeBackgroundSettings::m_backgroundLayer);
    return found == m_background.end() ? nullptr : &*found;
}

// Ids must match exactly, case included, and a later item with the same id is not reached.
const BiomeDynamicItemSettings* BiomeSettings::GetDynamicForegroundItem(const std::string& id) const {
    const auto found = std::ranges::find(m_dynamicItem, id, &BiomeDynamicItemSettings::m_id);
    return found == m_dynamicItem.end() ? nullptr : &*found;
}
