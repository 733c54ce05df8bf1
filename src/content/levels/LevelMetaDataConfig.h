#pragma once

#include <optional>

#include "content/levels/LevelMetaData.h"
#include "engine/scene/DataAsset.h"

class ILevelMetaDataConfig {
public:
    virtual ~ILevelMetaDataConfig() = default;

    virtual const LevelMetaData& Data() const = 0;
};

// The level metadata that ships beside the build's own packs. Ask for ILevelMetaDataConfig, which prefers the server's.
class LevelMetaDataConfig : public DataAsset {
    DESCRIBED(LevelMetaDataConfig, DataAsset)

public:
    // Empty when the build has none.
    const LevelMetaData& Data() const;

private:
    mutable std::optional<LevelMetaData> m_data;
};
