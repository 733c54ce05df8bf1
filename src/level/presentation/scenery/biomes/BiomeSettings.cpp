#include "level/presentation/scenery/biomes/BiomeSettings.h"

#include "engine/reflect/Describe.h"

DESCRIBE(BiomeBackgroundSettings) {
    FIELDS(m_backgroundLayer, m_parallaxSpeed, m_zOffset, m_templateToSpawn);
}

DESCRIBE(BiomeDynamicItemSettings) {
    FIELDS(m_id, m_templateToSpawn, m_parallaxSpeed, m_offset, m_zOffset);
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
