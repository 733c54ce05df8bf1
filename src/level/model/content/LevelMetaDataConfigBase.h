/*
 * Pairs an asset's own metadata with a shared copy: Copy on one asset, then SetData with
 * CopiedMetaData on another, carries the data across.
 */
#pragma once

#include <string>

#include "content/levels/LevelMetaData.h"
#include "content/levels/LevelMetaDataConfig.h"
#include "core/util/rules/LevelDifficulty.h"
#include "engine/scene/DataAsset.h"

// Level metadata that can be edited, and copied from one asset to another.
class LevelMetaDataConfigBase : public DataAsset, public ILevelMetaDataConfig {
    DESCRIBED(LevelMetaDataConfigBase, DataAsset)

public:
    const LevelMetaData& Data() const override { return m_data; }
    // Replaces the whole set, where UpdateLevelData passes on a single level.
    void SetData(LevelMetaData data) { m_data = std::move(data); }
    void UpdateLevelData(const std::string& levelName, int newMoveCount, LevelDifficulty newLevelDifficulty,
                         LevelDifficultyTag newLevelDifficultyTag);

    void Copy() const;
    static const LevelMetaData& CopiedMetaData();

private:
    LevelMetaData m_data;
};
