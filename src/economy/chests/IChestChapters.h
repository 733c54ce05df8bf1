#pragma once

#include "engine/assets/AssetReference.h"

struct ChapterConfig;

// What the star chest needs of the map's chapters: where the chapter, episode and snippet of a level begin, since a
// chest that closes one of them is of its kind, and the look of the chest that closes a chapter.
class IChestChapters {
public:
    virtual ~IChestChapters() = default;

    virtual int GetChapterStartLevel(int chapter) const = 0;
    virtual int GetChapterIndex(int sagaLevel) const = 0;
    virtual int GetEpisodeStartLevel(int episode) const = 0;
    virtual int GetEpisodeIndex(int sagaLevel) const = 0;
    virtual int GetSnippetStartLevel(int snippet) const = 0;
    virtual int GetSnippetIndex(int sagaLevel) const = 0;
    // By the chapters' configured start levels; null before the first.
    virtual const ChapterConfig* GetChapterConfigForLevel(int level) const = 0;
    // The key of a ChestViewConfig.
    virtual AssetReference GetChapterChestViewConfig(const ChapterConfig& chapter) const = 0;
};
