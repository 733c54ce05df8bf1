#include "backend/config/DefaultAppConfig.h"

#include "backend/config/BundledLevelMetaData.h"
#include "config/remote/SkerryConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

namespace {
constexpr const char* LevelMetaDataSection = "LevelMetaData";
}

DESCRIBE(DefaultAppConfig) {
    FIELDS(m_configs);
}

Json DefaultAppConfig::BuildBundledAppConfig() const {
    Json document = Json::Object();
    for (const Ref<SkerryConfig>& config : m_configs) {
        document.Set(config->ConfigName(), config->ConfigData());
    }
    document.Set(LevelMetaDataSection, BundledLevelMetaData());
    return document;
}

void DefaultAppConfig::CheckDocument(const Json& document) const {
    if (!document.IsObject()) throw JsonError("The app configuration is not an object");
    for (const Ref<SkerryConfig>& config : m_configs) {
        if (const Json& section = document[config->ConfigName()]; !section.IsNull()) config->CheckData(section);
    }
}
