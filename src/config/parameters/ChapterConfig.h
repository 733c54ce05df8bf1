#pragma once

#include "engine/reflect/Described.h"

// A piece of an episode's picture.
struct SnippetConfig {
    DESCRIBED(SnippetConfig)

    std::string viewId;
};

// One picture of the map, and the order in which its pieces are revealed.
struct EpisodeConfig {
    DESCRIBED(EpisodeConfig)

    int SnippetAmount() const { return static_cast<int>(snippets.size()); }
    // Its snippets, and the step that closes it.
    int StepAmount() const { return SnippetAmount() + 1; }
    const SnippetConfig* GetSnippetConfig(int index) const;
    // -1 when it has no such snippet.
    int GetSnippetOrder(std::string_view viewId) const;

    std::string episodeSceneTemplateName;
    std::vector<SnippetConfig> snippets;
};

// A chapter of the saga. Its names refer to the ChaptersViewConfig. How many levels it spans follows from the star
// chest's tiers: see ChapterManager.
struct ChapterConfig {
    DESCRIBED(ChapterConfig)

    static constexpr const char* FALLBACK_BIOME = "AncientRuins01";

    struct BiomeMapping {
        DESCRIBED(BiomeMapping)

        std::string biomeId;
        int startLevel = 0;
    };

    static bool IsValidMapping(std::string_view biomeId) { return !biomeId.empty() && biomeId != "None"; }

    int EpisodeAmount() const { return static_cast<int>(episodes.size()); }
    int TotalSnippets() const;
    int StepAmount() const { return TotalSnippets() + EpisodeAmount(); }
    const EpisodeConfig* GetEpisodeConfig(int index) const;
    // Never empty.
    std::vector<std::string> BiomeIds() const;
    std::string GetBiomeId(int level) const;

    std::string localizationKey;
    std::vector<EpisodeConfig> episodes;
    std::string chapterPreviewImageName;
    std::string chapterBackgroundImageName;
    std::string chapterChestViewConfigName;
    int chapterStartLevel = 0;
    std::vector<BiomeMapping> biomeMappings;
    // The biome whose music the map plays.
    std::string audioTheme;
};

// The saga's chapters, in order. Lookups give null when there is no such entry.
struct ChaptersConfigData {
    DESCRIBED(ChaptersConfigData)

    int ChaptersAmount() const { return static_cast<int>(chapters.size()); }
    const ChapterConfig* GetChapterConfig(int index) const;
    // These two go by the configured start levels.
    const ChapterConfig* GetChapterConfigForLevel(int level) const;
    std::vector<const ChapterConfig*> GetPreviousChapters(int level) const;

    std::vector<ChapterConfig> chapters;
};
