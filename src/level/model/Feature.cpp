/*
 * Reads the known switches from the saved preferences when the context starts, and from then on
 * answers from a map in memory.
 */
#include "level/model/Feature.h"

#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"

DESCRIBE(Feature) {
    STATE(m_featureFlags);
    INJECTS(m_userPrefs);
}

void Feature::OnContextStart() {
    for (std::size_t index = 0; index < std::size(m_featureArray); ++index) {
        // Not persistent, so that loading a default does not write it to the save.
        SetFlag(m_featureArray[index], m_userPrefs->GetBool(m_featureArray[index], s_enabledDefaultValuesArray[index]));
    }
}

bool Feature::IsEnabled(const std::string& name) const {
    const auto flag = m_featureFlags.find(name);
    // Before OnContextStart the map has no entries, so even RubberBandSystem, which is off by
    // default, answers true unless it was set.
    return flag == m_featureFlags.end() || flag->second;
}

void Feature::SetFlag(const std::string& name, bool enabled, bool persistent) {
    if (persistent) {
        m_userPrefs->SetBool(name, enabled);
        m_userPrefs->Save();
    }
    m_featureFlags[name] = enabled;
}
