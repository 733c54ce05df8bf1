/*
 * Reads the level metadata that ships with the build on first use and keeps it, and also gives it
 * out as JSON.
 */
#include "content/levels/LevelMetaDataConfig.h"

#include "backend/config/BundledLevelMetaData.h"
#include "content/levels/LevelPackFiles.h"
#include "engine/base/Files.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(LevelMetaDataConfig) {}

const LevelMetaData& LevelMetaDataConfig::Data() const {
    if (!m_data) {
        const auto text = Files::TryRead(LevelPackFiles::ShippedPath(LevelPackFiles::META_DATA));
        // The empty result for a missing file is kept too, so later calls do not try the disk
        // again.
        m_data = text ? FromJsonText<LevelMetaData>(*text) : LevelMetaData();
    }
    return *m_data;
}

Json BundledLevelMetaData() {
    return ToJson(DataAsset::Create<LevelMetaDataConfig>()->Data());
}
