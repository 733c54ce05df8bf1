/*
 * Decides by class name whose damage an object refuses, looking each name up at the time of the
 * hit.
 */
#include "level/objects/damage/DamageFilterComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/AssetCheck.h"
#include "level/model/LevelObject.h"

#include <algorithm>

namespace {

const NameCheck s_componentNames("component",
                                 [](const std::string& name, Object*) { return TypeInfo::Find(name) != nullptr; });

} // namespace

DESCRIBE(DamageFilterComponent) {
    FIELD(m_filteredComponents).Names("component");
}

bool DamageFilterComponent::ShouldReceiveDamageFrom(const LevelObject* toCheck) const {
    // Damage without a source, as from the ground, passes. A name that matches no type filters
    // nothing, and an empty list lets everything through.
    return !toCheck || std::ranges::none_of(m_filteredComponents, [toCheck](const std::string& name) {
        const TypeInfo* type = TypeInfo::Find(name);
        return type && toCheck->HasLevelComponent(*type);
    });
}
