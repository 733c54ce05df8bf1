#pragma once

#include "config/parameters/ChapterConfig.h"
#include "content/downloads/IDownloadChapters.h"
#include "economy/chests/IChestChapters.h"
#include "engine/assets/AssetReference.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "level/model/ILevelChapters.h"
#include "meta/map/chapters/SagaLayout.h"

#include <optional>

class StarChestManager;
class ChaptersConfig;
class EndGameEventManager;
class MetaGameParameters;
class ChaptersViewConfig;
class CoreProgressBase;
class IntroManager;
class Sprite;

// Turns the saga level into progress on the map. It keeps nothing: every answer comes from the configuration as it is
// now, so use the records that it points to at once. See SagaLayout for the terms.
class ChapterManager : public Object, public ILevelChapters, public IDownloadChapters, public IChestChapters {
    DESCRIBED(ChapterManager, Object)

public:
    // By steps.
    int CalculateSnippetAmount(int sagaLevel) const;
    int CurrentSnippetAmount() const;
    int GetChapterIndexBySnippetAmount(int amount) const { return Saga().ChapterOfStep(amount); }
    int GetEpisodeIndexBySnippetAmount(int amount) const { return Saga().EpisodeOfStep(amount); }
    int GetChapterIndexBySagaLevel(int sagaLevel) const override;
    int CurrentChapterIndex() const { return GetChapterIndexBySnippetAmount(CurrentSnippetAmount()); }
    const ChapterConfig* CurrentChapterConfig() const { return GetChapterConfig(CurrentChapterIndex()); }
    bool CheckForChapterUnlock(int previousAmount, int currentAmount) const;
    bool CheckForEpisodeUnlock(int previousAmount, int currentAmount) const;
    bool CheckForSnippetUnlock(int previousAmount, int currentAmount) const { return previousAmount != currentAmount; }
    std::optional<SnippetConfig> GetSnippetConfigBySnippetAmount(int amount) const {
        return Saga().SnippetOfStep(amount);
    }
    int GetTotalSnippetAmountUpToCurrent(int chapter, int episode) const {
        return Saga().StepsBefore(chapter, episode);
    }

    // By levels. Each level won is a star.
    int GetChapterStartLevel(int chapter) const override { return Saga().ChapterStart(chapter); }
    int GetChapterIndex(int sagaLevel) const override { return Saga().ChapterAt(sagaLevel); }
    int GetEpisodeStartLevel(int episode) const override { return Saga().EpisodeStart(episode); }
    int GetEpisodeIndex(int sagaLevel) const override { return Saga().EpisodeAt(sagaLevel); }
    int GetSnippetStartLevel(int snippet) const override { return Saga().SnippetStart(snippet); }
    int GetSnippetIndex(int sagaLevel) const override { return Saga().SnippetAt(sagaLevel); }
    int GetTotalStarsInChapter(int chapter) const;
    int GetTotalStarsInPreviousChapters(int chapter) const;
    std::vector<int> GetCompletedChapters() const;
    // Whether there are chapters, and all of them are completed.
    bool IsSagaComplete() const;

    // By the chapters' configured start levels.
    const ChapterConfig* GetChapterConfigForLevel(int level) const override;
    // The first chapter for a level below it; null without any.
    const ChapterConfig* GetNearestChapterConfig(int level) const;
    std::string GetBiomeIdByLevel(int level) const override;
    int GetChaptersAmountAvailable() const;

    int ChaptersAmount() const;
    const ChapterConfig* GetChapterConfig(int index) const;
    std::optional<int> ConfiguredChapterStartLevel(int index) const override {
        const ChapterConfig* chapter = GetChapterConfig(index);
        return chapter ? std::optional<int>(chapter->chapterStartLevel) : std::nullopt;
    }
    AssetReference GetEpisodeTemplate(const EpisodeConfig& episode) const;
    Ref<Sprite> GetChapterPreviewImage(const ChapterConfig& chapter) const;
    Ref<Sprite> GetChapterBackgroundImage(const ChapterConfig* chapter) const;
    // The key of a ChestViewConfig.
    AssetReference GetChapterChestViewConfig(const ChapterConfig& chapter) const override;

private:
    SagaLayout Saga() const;

    Inject<StarChestManager> m_starChestManager;
    Inject<ChaptersViewConfig> m_viewConfig;
    Inject<ChaptersConfig> m_config;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<EndGameEventManager> m_endGameEventManager;
    Inject<IntroManager> m_introManager;
};
