/*
 * Lays the chapters end to end once, in the constructor, and gives each episode its first level,
 * step and snippet as running totals. Later queries are linear searches that rely on the episodes
 * standing in ascending order without gaps. Counting the steps done at a level is separate: it
 * uses the reward tiers and no layout.
 */
#include "meta/map/chapters/SagaLayout.h"

#include "core/util/collections/ListExt.h"

#include <algorithm>

// With an interval of 5, episodes of 4 and 3 steps start at levels 1 and 21, and the next chapter
// at 36. Episodes point to their configs, so the chapter list must outlive the layout.
SagaLayout::SagaLayout(const std::vector<ChapterConfig>& chapters, const std::function<int(int)>& intervalAt) {
    int steps = 0;
    for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
        int level = m_chapterStarts.back();
        const int interval = intervalAt(level);
        for (int index = 0; index < chapters[chapter].EpisodeAmount(); ++index) {
            const EpisodeConfig& config = chapters[chapter].episodes[index];
            m_episodes.push_back({&config, chapter, index, interval, level, steps, m_snippetCount});
            level = m_episodes.back().EndLevel();
            steps += config.StepAmount();
            m_snippetCount += config.SnippetAmount();
        }
        m_chapterStarts.push_back(level);
    }
}

// With tiers of interval 5 from level 1 and interval 10 from level 21, level 36 has 35 levels won:
// 20 give 4 steps, 15 give 1, so 5 in all. Levels short of a full interval are dropped in each
// tier. Thresholds must ascend.
int SagaLayout::StepsDoneAt(int level, const std::vector<GameParameterDataBase::ChapterConfig>& tiers) {
    int steps = 0;
    int remaining = level - 1;
    for (auto tier = tiers.begin(); tier != tiers.end() && level >= tier->sagaLevelThreshold; ++tier) {
        const auto next = tier + 1;
        const int span =
            next == tiers.end() ? remaining : std::min(remaining, next->sagaLevelThreshold - tier->sagaLevelThreshold);
        // A tier without an interval yields no steps but still uses up its levels.
        if (tier->starChestRewardInterval != 0) steps += span / tier->starChestRewardInterval;
        remaining -= span;
    }
    return steps;
}

int SagaLayout::ChapterOfStep(int snippetAmount) const {
    const Episode* episode = EpisodeWithStep(snippetAmount);
    // The starts hold one entry more than there are chapters, so the last index is the size less
    // 2, or -1 without chapters.
    return episode ? episode->chapter : static_cast<int>(m_chapterStarts.size()) - 2;
}

int SagaLayout::EpisodeOfStep(int snippetAmount) const {
    const Episode* episode = EpisodeWithStep(snippetAmount);
    return episode ? episode->indexInChapter : 0;
}

std::optional<SnippetConfig> SagaLayout::SnippetOfStep(int snippetAmount) const {
    const Episode* episode = EpisodeWithStep(snippetAmount - 1);
    const SnippetConfig* snippet =
        episode ? episode->config->GetSnippetConfig(snippetAmount - 1 - episode->firstStep) : nullptr;
    return snippet ? std::optional(*snippet) : std::nullopt;
}

int SagaLayout::StepsBefore(int chapter, int episode) const {
    for (const Episode& each : m_episodes) {
        if (each.chapter >= chapter && each.indexInChapter >= episode) return each.firstStep;
    }
    return 0;
}

int SagaLayout::ChapterStart(int chapter) const {
    const int* start = ListExt::ElementAt(m_chapterStarts, chapter);
    return start ? *start : m_chapterStarts.back();
}

int SagaLayout::ChapterAt(int level) const {
    // From the second entry on, each start is the end of the chapter before. With starts 1, 36 and
    // 71, level 35 gives 0, level 36 gives 1 and level 71 gives 2.
    const auto firstEnd = m_chapterStarts.begin() + 1;
    return static_cast<int>(std::find_if(firstEnd, m_chapterStarts.end(), [level](int end) { return level < end; }) -
                            firstEnd);
}

int SagaLayout::EpisodeStart(int episode) const {
    const Episode* found = ListExt::ElementAt(m_episodes, episode);
    return found ? found->firstLevel : m_chapterStarts.back();
}

int SagaLayout::EpisodeAt(int level) const {
    const auto found =
        std::ranges::find_if(m_episodes, [level](const Episode& each) { return level < each.EndLevel(); });
    return static_cast<int>(found - m_episodes.begin());
}

int SagaLayout::SnippetStart(int snippet) const {
    for (const Episode& episode : m_episodes) {
        const int order = snippet - episode.firstSnippet;
        // An order past this episode's snippets finds no config, and the search moves on.
        if (episode.config->GetSnippetConfig(order)) return episode.firstLevel + order * episode.interval;
    }
    return m_chapterStarts.back();
}

int SagaLayout::SnippetAt(int level) const {
    const Episode* episode = ListExt::ElementAt(m_episodes, EpisodeAt(level));
    if (!episode) return m_snippetCount;
    const int order = episode->interval == 0 ? 0 : std::max(level - episode->firstLevel, 0) / episode->interval;
    // With interval 5, first level 21 and two snippets, level 32 gives order 2, which is capped to
    // 1.
    return episode->firstSnippet + std::min(order, episode->config->SnippetAmount() - 1);
}

// Testing the upper end is enough because the episodes ascend. A negative step gives the first
// episode.
const SagaLayout::Episode* SagaLayout::EpisodeWithStep(int step) const {
    for (const Episode& episode : m_episodes) {
        if (step < episode.firstStep + episode.config->StepAmount()) return &episode;
    }
    return nullptr;
}
