/*
 * Looks up and edits the moves and difficulties of levels in a plain list. Lookups use an index
 * built on demand, while AddOrUpdateLevel searches the list itself.
 */
#include "content/levels/LevelMetaData.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(LevelMetaData) {
    FIELDS(tag, levelMetaDataItems);
}

DESCRIBE(LevelMetaData::LevelMetaDataItem) {
    FIELDS(LevelName, LevelDifficulty, LevelDifficultyTag, MoveCount, Version);
}

const LevelMetaData::LevelMetaDataItem* LevelMetaData::GetLevelMetaItem(const std::string& levelName) const {
    if (m_levelMetaDataCache.size() != levelMetaDataItems.size()) {
        m_levelMetaDataCache.clear();
        for (std::size_t index = 0; index < levelMetaDataItems.size(); ++index) {
            // Positions are kept instead of pointers, since a push_back may move the items;
            // try_emplace lets the first of two equal names stand.
            m_levelMetaDataCache.try_emplace(levelMetaDataItems[index].LevelName, index);
        }
    }
    const auto item = m_levelMetaDataCache.find(levelName);
    // An empty name gives null even if some item has no name.
    return levelName.empty() || item == m_levelMetaDataCache.end() ? nullptr : &levelMetaDataItems[item->second];
}

void LevelMetaData::AddOrUpdateLevel(const std::string& levelName, int moveCount, LevelDifficulty difficulty,
                                     LevelDifficultyTag difficultyTag) {
    LevelMetaDataItem updated{levelName, static_cast<int>(difficulty), static_cast<int>(difficultyTag), moveCount,
                              static_cast<int>(Time::UtcMilliseconds() / 1000)};
    const auto item = std::ranges::find(levelMetaDataItems, levelName, &LevelMetaDataItem::LevelName);
    if (item == levelMetaDataItems.end()) {
        levelMetaDataItems.push_back(updated);
        return;
    }
    // The old Version stays when moves and difficulty are the same, so a new difficulty tag alone
    // does not count as a change. Going from 25 moves to 22 takes the present second.
    if (item->MoveCount == moveCount && item->LevelDifficulty == updated.LevelDifficulty) {
        updated.Version = item->Version;
    }
    *item = updated;
}
