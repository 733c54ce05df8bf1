/*
 * Exposes the chapter list as a named configuration and hands each lookup straight to the wrapped
 * ChaptersConfigData, so the lookup rules live there and not here.
 */
#pragma once

#include "config/parameters/ChapterConfig.h"
#include "config/remote/SkerryConfigWrapper.h"

// Holds the current list of chapters.
class ChaptersConfig : public SkerryConfigWrapper<ChaptersConfigData> {
    DESCRIBED(ChaptersConfig, SkerryConfigWrapperBase)

public:
    std::string RuleName() const override { return "Chapters Config"; }
    std::string ConfigName() const override { return "ChaptersConfigData"; }

    int ChaptersAmount() const { return m_data.ChaptersAmount(); }
    // Check for null before use, and do not delete the result: the caller gets no ownership.
    const ChapterConfig* GetChapterConfig(int index) const { return m_data.GetChapterConfig(index); }
    const ChapterConfig* GetChapterConfigForLevel(int level) const { return m_data.GetChapterConfigForLevel(level); }
    std::vector<const ChapterConfig*> GetPreviousChapters(int level) const { return m_data.GetPreviousChapters(level); }
};
