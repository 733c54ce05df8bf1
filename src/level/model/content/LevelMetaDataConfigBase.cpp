/*
 * Edits one asset's level metadata and copies the whole of it into a single slot that all these
 * configs share. Each Copy overwrites what the slot held before.
 */
#include "level/model/content/LevelMetaDataConfigBase.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"

DESCRIBE(LevelMetaDataConfigBase) {
    FIELDS(m_data);
}

namespace {

PerRun<LevelMetaData> s_copyData;

} // namespace

void LevelMetaDataConfigBase::UpdateLevelData(const std::string& levelName, int newMoveCount,
                                              LevelDifficulty newLevelDifficulty,
                                              LevelDifficultyTag newLevelDifficultyTag) {
    m_data.AddOrUpdateLevel(levelName, newMoveCount, newLevelDifficulty, newLevelDifficultyTag);
}

void LevelMetaDataConfigBase::Copy() const {
    *s_copyData = m_data;
}

const LevelMetaData& LevelMetaDataConfigBase::CopiedMetaData() {
    // This refers to the slot itself, so a later Copy changes what the caller sees.
    return *s_copyData;
}
