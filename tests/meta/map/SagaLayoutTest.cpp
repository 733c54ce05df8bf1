/*
 * Checks how chapters, their episodes and their snippets are laid over the player's levels. A
 * small saga of two chapters is asked about several levels, steps or indices at once, and the
 * answers are compared as one list. Each snippet takes a step and each episode one more to close,
 * so the chapters have 7 and 8 steps. The biome test at the end needs no saga.
 */
#include "meta/map/chapters/SagaLayout.h"

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int>;

ChapterConfig ChapterOf(const Ints& snippetsOfEpisodes) {
    ChapterConfig chapter;
    for (const int snippets : snippetsOfEpisodes) {
        chapter.episodes.push_back({"", std::vector<SnippetConfig>(snippets)});
    }
    return chapter;
}

template <class Question>
Ints Answers(const Ints& arguments, Question question) {
    Ints answers;
    for (const int argument : arguments) {
        answers.push_back(question(argument));
    }
    return answers;
}

class SagaLayoutTest : public testing::Test {
protected:
    Ints Ask(int (SagaLayout::*question)(int) const, const Ints& arguments) const {
        return Answers(arguments, [&](int argument) { return (m_saga.*question)(argument); });
    }

    // m_saga is built from m_chapters, and members are initialized in the order of their
    // declaration, so this one must stay first.
    const std::vector<ChapterConfig> m_chapters{ChapterOf({2, 3}), ChapterOf({1, 2, 2})};
    const SagaLayout m_saga{m_chapters, [](int level) { return level < 31 ? 3 : 4; }};
};

TEST_F(SagaLayoutTest, StepsFollowTheTiersAndCloseEachEpisode) {
    const auto stepsAt = [](int level) { return SagaLayout::StepsDoneAt(level, {{1, 3, 1}, {31, 4, 1}}); };
    // Level 40 has 30 / 3 = 10 steps from the first tier and 9 / 4 = 2 whole ones from the second.
    EXPECT_EQ(Answers({1, 3, 4, 30, 31, 34, 40}, stepsAt), (Ints{0, 0, 1, 9, 10, 10, 12}));
    EXPECT_EQ(Ask(&SagaLayout::ChapterOfStep, {0, 6, 7, 14, 15}), (Ints{0, 0, 1, 1, 1}));
    EXPECT_EQ(Ask(&SagaLayout::EpisodeOfStep, {2, 3, 6, 7, 9, 12, 15}), (Ints{0, 1, 1, 0, 1, 2, 0}));
    const auto revealsSnippet = [this](int amount) { return m_saga.SnippetOfStep(amount).has_value(); };
    // The amount counts steps already done: 3, 7 and 15 close an episode and so reveal nothing,
    // nor does 0 or an amount past the end.
    EXPECT_EQ(Answers({0, 1, 2, 3, 4, 7, 8, 15, 16}, revealsSnippet), (Ints{0, 1, 1, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(m_saga.StepsBefore(1, 2), 12);
}

TEST_F(SagaLayoutTest, AChapterKeepsTheIntervalOfItsFirstLevel) {
    // The second chapter begins at level 22 with an interval of 3 and keeps it beyond level 31: 22
    // + 8 * 3 = 46.
    EXPECT_EQ(Ask(&SagaLayout::ChapterStart, {0, 1, 2, 9}), (Ints{1, 22, 46, 46}));
    EXPECT_EQ(Ask(&SagaLayout::ChapterAt, {1, 21, 22, 45, 46}), (Ints{0, 0, 1, 1, 2}));
    EXPECT_EQ(Ask(&SagaLayout::EpisodeStart, {0, 1, 2, 3, 4, 5}), (Ints{1, 10, 22, 28, 37, 46}));
    EXPECT_EQ(Ask(&SagaLayout::SnippetStart, {0, 1, 2, 4, 5, 6, 9, 10}), (Ints{1, 4, 10, 16, 22, 28, 40, 46}));
    EXPECT_EQ(Ask(&SagaLayout::SnippetAt, {3, 4, 9, 10, 16, 21, 46}), (Ints{0, 1, 1, 2, 4, 4, 10}));
}

TEST_F(SagaLayoutTest, AnIntervalOfZeroSpansNoLevels) {
    EXPECT_EQ(SagaLayout::StepsDoneAt(20, {{1, 0, 1}}), 0);
    // No chapter takes up any levels, so level 1 is already past all ten snippets.
    EXPECT_EQ(SagaLayout(m_chapters, [](int) { return 0; }).SnippetAt(1), 10);
}

TEST(ChapterConfigTest, ALevelTakesTheLatestValidBiome) {
    ChapterConfig chapter;
    // "None" is passed over, the first of several mappings for one level wins, and a level before
    // the first mapping takes that mapping's biome.
    chapter.biomeMappings = {{"P", 2}, {"None", 5}, {"Q", 5}, {"R", 5}, {"W", 20}};
    for (const auto& [level, biome] : {std::pair{1, "P"}, {3, "P"}, {5, "Q"}, {25, "W"}}) {
        EXPECT_EQ(chapter.GetBiomeId(level), biome) << level;
    }
    chapter.biomeMappings = {{"None", 1}};
    EXPECT_EQ(chapter.GetBiomeId(1), ChapterConfig::FALLBACK_BIOME);
}

} // namespace
