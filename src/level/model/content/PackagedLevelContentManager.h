#pragma once

#include <map>

#include "content/downloads/AssetsManager.h"
#include "content/levels/LevelPackManifest.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/ReactiveValue.h"
#include "level/model/content/ILevelContentManager.h"

class ILevelMetaDataConfig;
class ILevelPackLocator;
class LevelModificationDownloader;
class MetaGameParameters;

// The levels of the packs that the downloader has found. The saga ends before the first pack that cannot be read, so a
// level never takes another's number.
class PackagedLevelContentManager : public DisposableDataAsset,
                                    public ILevelContentManager,
                                    public IInitializable,
                                    public IContentDownloader {
    DESCRIBED(PackagedLevelContentManager, DisposableDataAsset)
public:
    // From a pack's name to its file.
    using PackPaths = std::map<std::string, std::string>;

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override;
    bool IsContentReady() const override { return manifest.has_value(); }

    void ReadPacks(const LevelPackManifest& packList, const PackPaths& paths);
    // For trying a level out: until the game restarts, this text is the level of that number.
    void StandIn(int levelNumber, const std::string& levelName, std::string json);

    const std::vector<std::string>& Levels() const override { return m_levels; }
    std::string LevelPackTag() const override { return manifest ? manifest->tag : ""; }
    const ReactiveValue<bool>& LevelsLoaded() const override { return m_levelsLoaded; }
    std::string GetNameByIndex(int index) const override;
    std::string GetPreviousLevel(const std::string& levelName) const override;
    std::string GetNextLevel(const std::string& levelName) const override;
    int GetLevelNumber(const std::string& levelName) const override;
    std::optional<LevelModificationData> GetLevelModification(const std::string& levelName) const override;
    LevelDifficultyTag GetLevelDifficultyTag(int levelNumber) const override;
    LevelDifficulty GetLevelDifficulty(int levelNumber) const override;
    std::string LoadLevelJsonSyncByName(const std::string& levelName) const override;
    Observable<std::string> LoadLevelJsonAsyncByName(const std::string& levelName) const override;

private:
    std::string PackPathOf(const std::string& levelName) const;

    std::optional<LevelPackManifest> manifest;
    std::vector<std::string> m_levels;
    // From a level's name to its pack's file, and to its text.
    std::map<std::string, std::string> levelLocation;
    // From a pack's name to its levels, and to its tag.
    std::map<std::string, std::vector<std::string>> packContents;
    std::map<std::string, std::string> packTags;
    std::map<std::string, std::string> m_standIns;
    ReactiveValue<bool> m_levelsLoaded;
    SubscriptionSlot m_contentWait;
    bool m_isInit = false;

    Inject<ILevelPackLocator> m_levelPackDownloader;
    Inject<LevelModificationDownloader> m_levelModification;
    Inject<ILevelMetaDataConfig> m_levelMetaDataConfig;
    Inject<MetaGameParameters> m_metaGameParameterData;
};
