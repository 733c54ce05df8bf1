/*
 * Describes chapters, episodes and snippets for reflection and looks them up by index, id or
 * level. The level lookups compare a chapter only with its successor, so chapters must be listed
 * by rising chapterStartLevel. The pointers handed out lead into the configuration's own vectors
 * and last only while those stay unchanged.
 */
#include "config/parameters/ChapterConfig.h"

#include "core/util/collections/ListExt.h"
#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

DESCRIBE(SnippetConfig) {
    FIELDS(viewId);
}

DESCRIBE(EpisodeConfig) {
    FIELDS(episodeSceneTemplateName, snippets);
}

DESCRIBE(ChapterConfig::BiomeMapping) {
    FIELDS(biomeId, startLevel);
}

DESCRIBE(ChapterConfig) {
    FIELDS(localizationKey, episodes, chapterPreviewImageName, chapterBackgroundImageName, chapterChestViewConfigName,
           chapterStartLevel, biomeMappings, audioTheme);
}

DESCRIBE(ChaptersConfigData) {
    FIELDS(chapters);
}

const SnippetConfig* EpisodeConfig::GetSnippetConfig(int index) const {
    return ListExt::ElementAt(snippets, index);
}

int EpisodeConfig::GetSnippetOrder(std::string_view viewId) const {
    const auto found = std::ranges::find(snippets, viewId, &SnippetConfig::viewId);
    // With duplicate ids the first position counts; -1 means that no snippet has the id.
    return found == snippets.end() ? -1 : static_cast<int>(found - snippets.begin());
}

int ChapterConfig::TotalSnippets() const {
    int total = 0;
    for (const EpisodeConfig& episode : episodes) {
        total += episode.SnippetAmount();
    }
    return total;
}

const EpisodeConfig* ChapterConfig::GetEpisodeConfig(int index) const {
    return ListExt::ElementAt(episodes, index);
}

std::vector<std::string> ChapterConfig::BiomeIds() const {
    std::vector<std::string> ids;
    for (const BiomeMapping& mapping : biomeMappings) {
        if (IsValidMapping(mapping.biomeId)) ids.push_back(mapping.biomeId);
    }
    // The result holds at least one id, even when no mapping is valid.
    if (ids.empty()) ids.emplace_back(FALLBACK_BIOME);
    return ids;
}

std::string ChapterConfig::GetBiomeId(int level) const {
    if (biomeMappings.empty()) {
        Debug::LogErrorFormat(
            "Chapter (start level {0}, does not have valid Biome Mappings configuration, returning '{1}' as default",
            chapterStartLevel, FALLBACK_BIOME);
        return FALLBACK_BIOME;
    }
    // A copy, since the steps below filter and reorder the list.
    std::vector<BiomeMapping> reached = biomeMappings;
    std::erase_if(reached, [level](const BiomeMapping& mapping) { return mapping.startLevel > level; });
    // A level below every start falls back to the first mapping as listed.
    if (reached.empty()) reached.push_back(biomeMappings.front());
    // The highest start comes first, so the search below finds the latest valid biome. With starts
    // 1, 20 and 40, level 25 leaves 20 and then 1; if the id at 20 is not valid, the one at 1 is
    // used. Equal starts keep their listed order.
    std::ranges::stable_sort(reached, std::greater(), &BiomeMapping::startLevel);
    const auto valid = std::ranges::find_if(reached, IsValidMapping, &BiomeMapping::biomeId);
    return valid == reached.end() ? FALLBACK_BIOME : valid->biomeId;
}

const ChapterConfig* ChaptersConfigData::GetChapterConfig(int index) const {
    return ListExt::ElementAt(chapters, index);
}

const ChapterConfig* ChaptersConfigData::GetChapterConfigForLevel(int level) const {
    for (int index = 0; index < ChaptersAmount(); ++index) {
        const ChapterConfig* next = GetChapterConfig(index + 1);
        // A chapter runs from its own start to just before the next one, and the last has no end.
        // With starts 1, 21 and 41, level 20 gives the first chapter, level 21 the second, and
        // level 0 none.
        if (chapters[index].chapterStartLevel <= level && (!next || next->chapterStartLevel > level))
            return &chapters[index];
    }
    return nullptr;
}

std::vector<const ChapterConfig*> ChaptersConfigData::GetPreviousChapters(int level) const {
    std::vector<const ChapterConfig*> previous;
    for (int index = 0; index + 1 < ChaptersAmount(); ++index) {
        // A chapter is behind the player once its successor has started, so the last one is never
        // included. With starts 1, 21 and 41, level 45 gives the first two.
        if (chapters[index + 1].chapterStartLevel <= level) previous.push_back(&chapters[index]);
    }
    return previous;
}
