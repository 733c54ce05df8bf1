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

private:
    std::vector<Ref<SkerryConfig>> m_configs;
};
