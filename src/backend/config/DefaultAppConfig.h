#pragma once

#include "engine/base/Json.h"
#include "engine/scene/DataAsset.h"

class SkerryConfig;

// The shipped assets that make up an environment's app configuration. The game falls back on their document when it
// has never fetched one, and the local server serves the same.
class DefaultAppConfig : public DataAsset {
    DESCRIBED(DefaultAppConfig, DataAsset)

public:
    Json BuildBundledAppConfig() const;
    // Throws JsonError unless every section that the document has can be read by its owner.
    void CheckDocument(const Json& document) const;

    Ref<SkerryConfig> RewardConfig;
    Ref<SkerryConfig> ShopOrderConfig;
    Ref<SkerryConfig> ShopConfig;
    Ref<SkerryConfig> MetaGameParameter;
    Ref<SkerryConfig> OfferConfig;
    Ref<SkerryConfig> ChaptersConfig;
    Ref<SkerryConfig> CoreGameParameters;
    // The local server serves the notifications' section too, so that the notifications can be tuned from it.
    Ref<SkerryConfig> NotificationsConfig;

private:
    // Those that the built document takes its sections from, in the order of the configuration's record.
    std::vector<Ref<SkerryConfig>> Configs() const;
};
