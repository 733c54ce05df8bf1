/*
 * Hands a service its named section of the app configuration, at Init if that is already fetched
 * and again whenever a fetch is announced.
 */
#include "app/parameters/SkerryConfigWrapper.h"

#include "backend/session/SkerryServices.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"

DESCRIBE(SkerryConfigWrapperBase) {
    INJECTS(m_skerryServices);
}

void SkerryConfigWrapperBase::Init(InitCallback onInitDone) {
    if (std::exchange(m_isInit, true)) return;

    if (m_skerryServices->IsAppConfigFetched()) OnAppConfigLoaded();
    m_skerryServices->onAppConfigFetched.Add(this, &SkerryConfigWrapperBase::OnAppConfigLoaded);
    onInitDone(GetTypeInfo());
}

void SkerryConfigWrapperBase::Reset() {
    if (m_skerryServices) m_skerryServices->onAppConfigFetched.RemoveAll(this);
    m_isInit = false;
    m_appConfigLoaded.SetValue(false);
}

void SkerryConfigWrapperBase::OnAppConfigLoaded() {
    const Json& section = m_skerryServices->AppConfigData().Section(ConfigName());
    // A configuration without this section leaves the present data as it is, yet still counts as
    // loaded.
    if (!section.IsNull()) SetConfigData(section);
    m_appConfigLoaded.SetValue(true);
}
