#include "level/model/Feature.h"

#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"

DESCRIBE(Feature) {
    STATE(m_featureFlags);
    INJECTS(m_userPrefs);
}

void Feature::OnContextStart() {
    static constexpr std::pair<const char*, bool> defaults[] = {
        {RubberBandSystem, false}, {RandomizationSystem, false}, {GrumbleMeter, true},
        {MovesConsume, true},      {CheerSystem, true},
    };
    for (const auto& [name, isOnByDefault] : defaults) {
        SetFlag(name, m_userPrefs->GetBool(name, isOnByDefault));
    }
}

bool Feature::IsEnabled(const std::string& name) const {
    const auto flag = m_featureFlags.find(name);
    return flag == m_featureFlags.end() || flag->second;
}

void Feature::SetFlag(const std::string& name, bool enabled, bool persistent) {
    if (persistent) {
        m_userPrefs->SetBool(name, enabled);
        m_userPrefs->Save();
    }
    m_featureFlags[name] = enabled;
}
