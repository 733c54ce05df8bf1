#pragma once

#include <optional>
#include <string>

// What the level needs of the map's chapters: the biome that a level is drawn in, and where chapters begin.
class ILevelChapters {
public:
    virtual ~ILevelChapters() = default;

    virtual std::string GetBiomeIdByLevel(int level) const = 0;
    virtual int GetChapterIndexBySagaLevel(int sagaLevel) const = 0;
    // The configured first level of the chapter of that index; empty when there is no such chapter.
    virtual std::optional<int> ConfiguredChapterStartLevel(int index) const = 0;
};
