/*
 * Searches the list from the front, so the first of two entries for a material wins; the pointer
 * returned is good until the list changes.
 */
#include "level/objects/materials/BlockTemplateConfig.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(BlockTemplateConfig::Data) {
    FIELDS(material, hitPoints, mass);
}

DESCRIBE(BlockTemplateConfig) {
    FIELDS(configList);
}

const BlockTemplateConfig::Data* BlockTemplateConfig::GetConfig(BlockMaterial material) const {
    const auto found = std::ranges::find(configList, material, &Data::material);
    return found == configList.end() ? nullptr : &*found;
}
