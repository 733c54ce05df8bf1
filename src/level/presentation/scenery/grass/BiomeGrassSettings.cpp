/*
 * Lists the fields of the grass settings for reflection, and draws one of a layer's templates at
 * random by weight.
 */
#include "level/presentation/scenery/grass/BiomeGrassSettings.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BiomeGrassSettings) {
    FIELDS(m_grassTemplates, m_angle, m_steepAngle, m_minDistance, m_pointDistributionDistance, m_minimumGroundWidth,
           m_minimumGroundHeight);
}

DESCRIBE(BiomeGrassSettings::RandomTemplateSetting) {
    FIELDS(Template, Weight, Width, Offset);
}

const BiomeGrassSettings::RandomTemplateSetting& BiomeGrassSettings::SelectRandomTemplate() const {
    int total = 0;
    for (const RandomTemplateSetting& setting : m_grassTemplates) {
        total += setting.Weight;
    }
    int draw = CosmeticRandom().Range(0, total);
    for (const RandomTemplateSetting& setting : m_grassTemplates) {
        // With weights 1 and 3, a draw of 0 gives the first; a draw of 2 is lowered to 1, which is
        // below 3, and gives the second.
        if (draw < setting.Weight) return setting;
        draw -= setting.Weight;
    }
    return m_grassTemplates.at(0);
}
