#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/util/rules/LevelDifficulty.h"
#include "engine/reflect/Described.h"

// The file "LevelMetaDataConfig.json": moves and difficulties that take the place of those in the level files.
struct LevelMetaData {
    DESCRIBED(LevelMetaData)

    struct LevelMetaDataItem {
        DESCRIBED(LevelMetaDataItem)

        std::string LevelName;
        int LevelDifficulty = 0;
        int LevelDifficultyTag = 0;
        int MoveCount = 0;
        // Seconds since 1970, when the moves or the difficulty last changed.
        int Version = 0;
    };

    // The first of that name, or null. Valid until the list changes.
    const LevelMetaDataItem* GetLevelMetaItem(const std::string& levelName) const;
    void AddOrUpdateLevel(const std::string& levelName, int moveCount, LevelDifficulty difficulty,
                          LevelDifficultyTag difficultyTag);
    void Reset() { levelMetaDataItems.clear(); }

    std::string tag;
    std::vector<LevelMetaDataItem> levelMetaDataItems;

private:
    // From each name to its first item's place, built again whenever its size is not the list's length.
    mutable std::map<std::string, std::size_t> m_levelMetaDataCache;
};
