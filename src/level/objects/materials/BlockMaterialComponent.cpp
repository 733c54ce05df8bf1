/*
 * Looks the numbers up afresh at each request, so a change of material counts from the next one.
 */
#include "level/objects/materials/BlockMaterialComponent.h"

#include "core/util/rules/BlockKinds.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BlockMaterialComponent) {
    FIELDS(config);
    INJECTS(m_materialComponent);
}

const BlockTemplateConfig::Data& BlockMaterialComponent::Entry() const {
    for (const BlockMaterial material : {m_materialComponent->BlockMaterial(), BlockMaterial::Metal}) {
        if (const auto* entry = config->GetConfig(material)) {
            return *entry;
        }
    }
    // The table needs at least one entry, as at throws on an empty list.
    return config->configList.at(0);
}
