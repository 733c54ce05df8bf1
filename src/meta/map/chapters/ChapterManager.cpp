/*
 * Answers questions about chapters, episodes and stars from the player's saga level, the chapter
 * list and the chest intervals. Questions by level or by step go through a SagaLayout built afresh
 * for the call, while those about configured start levels go to the chapter list itself. For a
 * step question, a saga level is first turned into a count of steps done, and that count then
 * selects the chapter or episode. Pictures and templates are looked up by the names that a chapter
 * or episode carries.
 */
#include "meta/map/chapters/ChapterManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/ChaptersConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/util/logging/Debug.h"
#include "economy/chests/StarChestManager.h"
#include "economy/intro/IntroManager.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/map/chapters/ChaptersViewConfig.h"

#include <algorithm>
#include <numeric>

DESCRIBE(ChapterManager) {
    INJECTS(m_starChestManager, m_viewConfig, m_config, m_metaGameParameters, m_coreProgress, m_endGameEventManager,
            m_introManager);
}

// During the welcome flow each level won counts as a whole step, so level 2 gives 1. Otherwise the
// tiers of the game parameters decide.
int ChapterManager::CalculateSnippetAmount(int sagaLevel) const {
    if (m_introManager->WelcomeStarChestFlowActive()) return sagaLevel - 1;
    return SagaLayout::StepsDoneAt(sagaLevel, m_metaGameParameters->Data().chapterConfigs);
}

int ChapterManager::CurrentSnippetAmount() const {
    return CalculateSnippetAmount(m_coreProgress->CurrentSagaLevel());
}

int ChapterManager::GetChapterIndexBySagaLevel(int sagaLevel) const {
    return GetChapterIndexBySnippetAmount(CalculateSnippetAmount(sagaLevel));
}

bool ChapterManager::CheckForChapterUnlock(int previousAmount, int currentAmount) const {
    return GetChapterIndexBySnippetAmount(previousAmount) != GetChapterIndexBySnippetAmount(currentAmount);
}

// Episode indices start again in each chapter. Going from the first episode of one chapter to the
// first of the next compares 0 with 0, so only the chapter check notices it.
bool ChapterManager::CheckForEpisodeUnlock(int previousAmount, int currentAmount) const {
    return GetEpisodeIndexBySnippetAmount(previousAmount) != GetEpisodeIndexBySnippetAmount(currentAmount) ||
           CheckForChapterUnlock(previousAmount, currentAmount);
}

// If chapter 0 starts at level 1 and chapter 1 at level 41, chapter 0 holds 40 stars.
int ChapterManager::GetTotalStarsInChapter(int chapter) const {
    return chapter < 0 ? 0 : GetChapterStartLevel(chapter + 1) - GetChapterStartLevel(chapter);
}

// Levels count from 1, so a chapter that starts at level 41 has 40 stars before it. A negative
// chapter is treated as the first and gives 0.
int ChapterManager::GetTotalStarsInPreviousChapters(int chapter) const {
    return GetChapterStartLevel(std::max(chapter, 0)) - 1;
}

// The index of the current chapter equals the number of chapters behind it: index 2 gives {0, 1}.
// Past the end the index is the chapter count, so the list then holds them all.
std::vector<int> ChapterManager::GetCompletedChapters() const {
    std::vector<int> completed(GetChapterIndex(m_coreProgress->CurrentSagaLevel()));
    std::iota(completed.begin(), completed.end(), 0);
    return completed;
}

// Without the first test an empty chapter list would count as complete, since 0 equals 0.
bool ChapterManager::IsSagaComplete() const {
    return ChaptersAmount() > 0 && std::ssize(GetCompletedChapters()) == ChaptersAmount();
}

const ChapterConfig* ChapterManager::GetChapterConfigForLevel(int level) const {
    return m_config->GetChapterConfigForLevel(level);
}

const ChapterConfig* ChapterManager::GetNearestChapterConfig(int level) const {
    const ChapterConfig* chapter = GetChapterConfigForLevel(level);
    return chapter ? chapter : GetChapterConfig(0);
}

std::string ChapterManager::GetBiomeIdByLevel(int level) const {
    const ChapterConfig* chapter = GetNearestChapterConfig(level);
    return chapter ? chapter->GetBiomeId(level) : ChapterConfig::FALLBACK_BIOME;
}

// Counts by configured start level: with starts at 1, 41 and 81 and a last level of 80, two
// chapters are available.
int ChapterManager::GetChaptersAmountAvailable() const {
    const int lastLevel = m_endGameEventManager->GetCachedMaxSagaLevel();
    return static_cast<int>(std::ranges::count_if(m_config->Data().chapters, [lastLevel](const ChapterConfig& chapter) {
        return chapter.chapterStartLevel <= lastLevel;
    }));
}

int ChapterManager::ChaptersAmount() const {
    return m_config->ChaptersAmount();
}

const ChapterConfig* ChapterManager::GetChapterConfig(int index) const {
    return m_config->GetChapterConfig(index);
}

AssetReference ChapterManager::GetEpisodeTemplate(const EpisodeConfig& episode) const {
    return m_viewConfig->GetEpisodeTemplate(episode.episodeSceneTemplateName);
}

Ref<Sprite> ChapterManager::GetChapterPreviewImage(const ChapterConfig& chapter) const {
    return m_viewConfig->GetChapterPreviewImage(chapter.chapterPreviewImageName);
}

Ref<Sprite> ChapterManager::GetChapterBackgroundImage(const ChapterConfig* chapter) const {
    if (chapter) return m_viewConfig->GetChapterBackgroundImage(chapter->chapterBackgroundImageName);
    Debug::LogError("[ChapterManager] Missing ViewConfig");
    return {};
}

AssetReference ChapterManager::GetChapterChestViewConfig(const ChapterConfig& chapter) const {
    return m_viewConfig->GetChapterChestViewConfig(chapter.chapterChestViewConfigName);
}

// The layout keeps pointers into this chapter list, so it must not be held across a change of the
// configuration.
SagaLayout ChapterManager::Saga() const {
    return {m_config->Data().chapters, [this](int level) { return m_starChestManager->GetStarChestInterval(level); }};
}
