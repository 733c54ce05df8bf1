#pragma once

#include "config/remote/SkerryConfig.h"
#include "core/services/IInitializable.h"
#include "engine/async/ReactiveValue.h"
#include "engine/base/Json.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Serialize.h"

class IAppConfigSource;

// What all SkerryConfigWrappers share, whatever their record: it applies each app configuration that arrives.
class SkerryConfigWrapperBase : public SkerryConfig, public IInitializable {
    DESCRIBED(SkerryConfigWrapperBase, SkerryConfig)

public:
    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    // The data keeps its last value.
    void Reset() override;

    // True once an app configuration has been applied, whether or not it had this section.
    const ReactiveValue<bool>& AppConfigLoaded() const { return m_appConfigLoaded; }
    // This wrapper's section of the app configuration in use; null when it has none.
    const Json& GetDataFromAppConfig() const;

protected:
    // Whatever sets the data otherwise makes the next section be read even if it is the one read last.
    void ForgetAppliedSection() {
        m_appliedSection = Json();
        m_appliedRevision = 0;
    }

private:
    void OnAppConfigLoaded();

    Inject<IAppConfigSource> m_appConfigSource;
    // For those who author the configurations; the game does not read them.
    bool m_isSourceConfig = false;
    bool m_overrideConfig = false;
    bool m_ignoreServerConfig = false;
    ReactiveValue<bool> m_appConfigLoaded;
    bool m_isInit = false;
    // The section that the data was last read from, and the document that held it.
    Json m_appliedSection;
    std::uint64_t m_appliedRevision = 0;
};

// A record of tuning, authored as {"data": {...}}, that a section of the app configuration replaces as a whole. A
// subclass gives the two names, and lists m_data among its fields.
template <class T>
class SkerryConfigWrapper : public SkerryConfigWrapperBase {
public:
    const T& Data() const { return m_data; }
    void SetData(T data) {
        m_data = std::move(data);
        ForgetAppliedSection();
    }

    Json ConfigData() const override { return ToJson(m_data); }
    void SetConfigData(const Json& section) override {
        m_data = FromJson<T>(section);
        ForgetAppliedSection();
    }
    void CheckData(const Json& section) const override { FromJson<T>(section); }

protected:
    T m_data;
};
