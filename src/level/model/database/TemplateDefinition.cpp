/*
 * Finds a mystery box's template by block type, with a linear search in which the first match
 * wins.
 */
#include "level/model/database/TemplateDefinition.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

DESCRIBE(TemplateDefinition) {
    FIELDS(templates);
}

DESCRIBE(TemplateDefinition::TemplateDef) {
    // Named by hand because "template" is a C++ keyword and cannot be a member's name.
    type.Field("type", &Self::type).Field("template", &Self::original);
}

Ref<SceneObject> TemplateDefinition::GetTemplate(Core::BlockType type) const {
    const auto entry = std::ranges::find(templates, type, &TemplateDef::type);
    return entry == templates.end() ? nullptr : entry->original;
}
