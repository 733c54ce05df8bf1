/*
 * Gathers the bundled configs into one JSON document, with a section under each config's name, and
 * has the same configs check the sections of a given document.
 */
#include "backend/config/DefaultAppConfig.h"

#include "backend/config/BundledLevelMetaData.h"
#include "config/remote/SkerryConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

namespace {
constexpr const char* LevelMetaDataSection = "LevelMetaData";
}

DESCRIBE(DefaultAppConfig) {
    FIELDS(RewardConfig, ShopOrderConfig, ShopConfig, MetaGameParameter, OfferConfig, ChaptersConfig,
           CoreGameParameters, NotificationsConfig);
}

// The notifications config is left out because the level metadata stands before it in the
// document; both methods below add it themselves.
std::vector<Ref<SkerryConfig>> DefaultAppConfig::Configs() const {
    return {RewardConfig, ShopOrderConfig, ShopConfig,        MetaGameParameter,
            OfferConfig,  ChaptersConfig,  CoreGameParameters};
}

// The sections in the order of the configuration's record.
Json DefaultAppConfig::BuildBundledAppConfig() const {
    Json document = Json::Object();
    for (const Ref<SkerryConfig>& config : Configs()) {
        document.Set(config->ConfigName(), config->ConfigData());
    }
    document.Set(LevelMetaDataSection, BundledLevelMetaData());
    document.Set(NotificationsConfig->ConfigName(), NotificationsConfig->ConfigData());
    return document;
}

void DefaultAppConfig::CheckDocument(const Json& document) const {
    if (!document.IsObject()) throw JsonError("The app configuration is not an object");
    std::vector<Ref<SkerryConfig>> configs = Configs();
    configs.push_back(NotificationsConfig);
    for (const Ref<SkerryConfig>& config : configs) {
        // A null section is passed over, so a document may carry only some of them. The level
        // metadata has no config here and is not checked.
        if (const Json& section = document[config->ConfigName()]; !section.IsNull()) config->CheckData(section);
    }
}
