/*
 * Applies a wrapper's section of the app configuration at Init and again after each later load.
 * Revision and section are compared with those last applied, so unchanged data is not parsed
 * again.
 */
#include "config/remote/SkerryConfigWrapper.h"

#include "config/remote/IAppConfigSource.h"
#include "config/remote/SkerryAppConfigData.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"

DESCRIBE(SkerryConfigWrapperBase) {
    OPTIONAL_FIELDS(m_isSourceConfig, m_overrideConfig, m_ignoreServerConfig);
    INJECTS(m_appConfigSource);
}

void SkerryConfigWrapperBase::Init(InitCallback onInitDone) {
    if (std::exchange(m_isInit, true)) return;

    // A configuration that is already there is applied at once, so the data is current before
    // onInitDone runs.
    if (m_appConfigSource->IsAppConfigFetched()) OnAppConfigLoaded();
    m_appConfigSource->AppConfigFetched().Add(this, &SkerryConfigWrapperBase::OnAppConfigLoaded);
    onInitDone(GetTypeInfo());
}

void SkerryConfigWrapperBase::Reset() {
    if (m_appConfigSource) m_appConfigSource->AppConfigFetched().RemoveAll(this);
    // The applied section and revision are kept, so a new Init with the same document leaves the
    // data alone.
    m_isInit = false;
    m_appConfigLoaded.SetValue(false);
}

void SkerryConfigWrapperBase::OnAppConfigLoaded() {
    // Each start of the services hands the configuration over again, mostly the very document applied before, and
    // most sections of another are as they were.
    const SkerryAppConfigData& data = m_appConfigSource->AppConfigData();
    if (data.Revision() == 0 || data.Revision() != m_appliedRevision) {
        const Json& section = GetDataFromAppConfig();
        if (!section.IsNull() && section != m_appliedSection) {
            SetConfigData(section);
            // Recorded after SetConfigData, because SkerryConfigWrapper's version calls
            // ForgetAppliedSection and would wipe an earlier record.
            m_appliedSection = section;
        }
        m_appliedRevision = data.Revision();
    }
    m_appConfigLoaded.SetValue(true);
}

const Json& SkerryConfigWrapperBase::GetDataFromAppConfig() const {
    return m_appConfigSource->AppConfigData().Section(ConfigName());
}
