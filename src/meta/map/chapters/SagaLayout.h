#pragma once

#include "config/parameters/ChapterConfig.h"
#include "config/parameters/GameParameterDataBase.h"

#include <functional>
#include <optional>

// Where the chapters, episodes and snippets lie along the saga. A step is a snippet, or the close of an episode; a
// "snippet amount" is the number of steps done since the first level. Each step takes one interval of levels, which a
// chapter takes from its first level. Indices count from 0 and levels from 1.
class SagaLayout {
public:
    SagaLayout(const std::vector<ChapterConfig>& chapters, const std::function<int(int level)>& intervalAt);

    // This goes by the tiers alone, so it only agrees with the levels below if they begin where chapters do.
    static int StepsDoneAt(int level, const std::vector<GameParameterDataBase::ChapterConfig>& tiers);

    // Of the next step. Past the end, the last chapter and its first episode.
    int ChapterOfStep(int snippetAmount) const;
    int EpisodeOfStep(int snippetAmount) const;
    // The one that the last step revealed; none if that closed an episode.
    std::optional<SnippetConfig> SnippetOfStep(int snippetAmount) const;
    // 0 when there is no such episode.
    int StepsBefore(int chapter, int episode) const;

    // Episodes and snippets count through all chapters here. Past the end, a start is the level after the last, and an
    // index is the count.
    int ChapterStart(int chapter) const;
    int ChapterAt(int level) const;
    int EpisodeStart(int episode) const;
    int EpisodeAt(int level) const;
    int SnippetStart(int snippet) const;
    // The levels that close an episode count towards its last snippet.
    int SnippetAt(int level) const;

private:
    struct Episode {
        int EndLevel() const { return firstLevel + interval * config->StepAmount(); }

        const EpisodeConfig* config;
        int chapter;
        int indexInChapter;
        int interval;
        int firstLevel;
        int firstStep;
        int firstSnippet;
    };

    const Episode* EpisodeWithStep(int step) const;

    std::vector<Episode> m_episodes;
    // One more than there are chapters.
    std::vector<int> m_chapterStarts{1};
    int m_snippetCount = 0;
};
